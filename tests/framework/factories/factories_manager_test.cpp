/*
 * Tests the lookup of factories by class, first in a FactoriesConfig loaded from JSON and then
 * through the FactoriesManager that the installer registers. Each test writes its map of class
 * names to content ids into a temporary folder, and the engine's catalogue loads it along with the
 * factory assets it refers to. Since the catalogue hands out the same asset for the same id, the
 * tests can compare addresses. The counting probes show when injection happens and how often.
 */
#include "framework/factories/factories_manager.h"

#include <gtest/gtest.h>

#include "framework/factories/factories_installer.h"
#include "support/engine_test.h"

namespace game::testing {

/// Factories standing in for the game's; each counts its injections.
class ProbeUnitsFactory : public AbstractFactoryConfig {
  DESCRIBED(ProbeUnitsFactory);

 public:
  // Called by injection through the INJECT entry at the bottom, so the count rises once for each
  // time the asset is injected.
  void Construct(engine::Resolver&) { ++injections; }
  int injections = 0;
};

// A subclass of another probe, used to show that lookup goes by the exact class and not by
// inheritance.
class ProbeEliteUnitsFactory final : public ProbeUnitsFactory {
  DESCRIBED(ProbeEliteUnitsFactory);
};

class ProbeLootFactory final : public AbstractFactoryConfig {
  DESCRIBED(ProbeLootFactory);

 public:
  void Construct(engine::Resolver&) { ++injections; }
  int injections = 0;
};

class ProbeProjectilesFactory final : public AbstractFactoryConfig {
  DESCRIBED(ProbeProjectilesFactory);
};

class ProbeCasesFactory final : public AbstractFactoryConfig {
  DESCRIBED(ProbeCasesFactory);
};

namespace {

class FactoriesTest : public EngineTest {
 protected:
  // Writes the two factory assets before any test loads a map that refers to them by id.
  FactoriesTest() {
    folder.WriteContent("configs/units_factory", R"({"$type": "ProbeUnitsFactory"})");
    folder.WriteContent("configs/loot_factory", R"({"$type": "ProbeLootFactory"})");
  }
  // Takes the map as raw JSON, so tests can pass malformed ones too. It writes the config and
  // loads it at once, which means a bad map throws from here.
  FactoriesConfig& Config(const std::string& factories) {
    folder.WriteContent("configs/factories", R"({"$type": "FactoriesConfig", "_factories": )" + factories + "}");
    return engine.catalogue().LoadNow<FactoriesConfig>("configs/factories");
  }
};

TEST_F(FactoriesTest, FindsTheFactoryOfExactlyTheClassAsked) {
  // Four kinds of entry: two that match, one with an explicit null, and one whose key names a
  // different class from the asset it points to.
  auto& config = Config(R"([{"Key": "ProbeUnitsFactory", "Value": "configs/units_factory"},
                            {"Key": "ProbeLootFactory", "Value": "configs/loot_factory"},
                            {"Key": "ProbeCasesFactory", "Value": null},
                            {"Key": "ProbeEliteUnitsFactory", "Value": "configs/loot_factory"}])");
  auto& loot = engine.catalogue().LoadNow<ProbeLootFactory>("configs/loot_factory");
  auto& units = engine.catalogue().LoadNow<ProbeUnitsFactory>("configs/units_factory");
  EXPECT_EQ(config.GetFactory<ProbeLootFactory>(), &loot);
  EXPECT_EQ(config.GetFactory<ProbeUnitsFactory>(), &units);
  EXPECT_EQ(config.GetFactory<ProbeCasesFactory>(), nullptr);                // empty slot
  // The key is found, but the asset behind it is a ProbeLootFactory, so the cast to the asked
  // class fails.
  EXPECT_THROW(config.GetFactory<ProbeEliteUnitsFactory>(), std::bad_cast);  // its factory is of another class
  // The list follows the order of the map, leaves out the null slot and repeats the loot factory
  // because two keys refer to it.
  EXPECT_EQ(config.Factories(), (std::vector<IFactory*>{&units, &loot, &loot}));
}

TEST_F(FactoriesTest, ClassWithoutEntryThrowsNamingIt) {
  auto& config = Config(R"([{"Key": "ProbeUnitsFactory", "Value": "configs/units_factory"}])");
  // Turns the outcome into text, so a lookup that does not throw shows up as a mismatch. Only
  // logic errors are caught; a bad_cast would escape and fail the test.
  auto message = [&](auto get) -> std::string {
    try {
      get();
    } catch (const std::logic_error& e) {
      return e.what();
    }
    return "nothing thrown";
  };
  // The message uses the name given by NAMESPACE in the DESCRIBE lines, not the C++ namespace.
  EXPECT_EQ(message([&] { config.GetFactory<ProbeProjectilesFactory>(); }),
            "No factory available with type Tests.Factories.ProbeProjectilesFactory");
  // Neither a base nor a subclass of the key matches.
  EXPECT_EQ(message([&] { config.GetFactory<AbstractFactoryConfig>(); }),
            "No factory available with type Implementations.Factories.AbstractFactoryConfig");
  EXPECT_EQ(message([&] { config.GetFactory<ProbeEliteUnitsFactory>(); }),
            "No factory available with type Tests.Factories.ProbeEliteUnitsFactory");
}

TEST_F(FactoriesTest, BadMapsAreContentErrors) {
  // In order: an object instead of a list, an unknown class, a class that is not a factory, an
  // entry without a Value, a repeated key, and an id with no content. A missing Value is an error
  // although an explicit null is allowed.
  const char* maps[] = {
      R"({"ProbeUnitsFactory": "configs/units_factory"})",
      R"([{"Key": "Vanished", "Value": "configs/units_factory"}])",
      R"([{"Key": "FactoriesConfig", "Value": "configs/units_factory"}])",
      R"([{"Key": "ProbeUnitsFactory"}])",
      R"([{"Key": "ProbeUnitsFactory", "Value": "configs/units_factory"},
          {"Key": "ProbeUnitsFactory", "Value": "configs/units_factory"}])",
      R"([{"Key": "ProbeUnitsFactory", "Value": "configs/missing"}])",
  };
  for (const char* map : maps) {
    SCOPED_TRACE(map);
    EXPECT_THROW(Config(map), engine::ReadError);
  }
}

TEST_F(FactoriesTest, InstallerMakesTheRegistryOnFirstUseAndInjectsEachFactoryOnce) {
  Config(R"([{"Key": "ProbeUnitsFactory", "Value": "configs/units_factory"},
             {"Key": "ProbeLootFactory", "Value": "configs/loot_factory"}])");
  auto installer = ReadInstaller(R"({"$type": "FactoriesInstaller", "_config": "configs/factories"})");
  engine::Container container;
  // The reader returns a general Described pointer; casting to a reference throws if the object is
  // not an Installer.
  dynamic_cast<Installer&>(*installer).Install(container);
  container.Build();
  EXPECT_FALSE(container.IsCreated(typeid(FactoriesManager)));

  auto& units = engine.catalogue().LoadNow<ProbeUnitsFactory>("configs/units_factory");
  auto& loot = engine.catalogue().LoadNow<ProbeLootFactory>("configs/loot_factory");
  // Neither loading the assets nor building the container injects them; that waits for the first
  // Get of the manager.
  EXPECT_EQ(units.injections, 0);
  // Asks three times, so a count of 1 afterwards proves that repeated requests do not inject
  // again.
  for (int i = 0; i < 3; ++i) {
    auto* factories = container.Get<FactoriesManager>();
    ASSERT_NE(factories, nullptr);
    EXPECT_EQ(factories->GetFactory<ProbeLootFactory>(), &loot);
  }
  EXPECT_EQ(units.injections, 1);
  EXPECT_EQ(loot.injections, 1);
}

}  // namespace
}  // namespace game::testing

// Only the probes that count their injections name Construct for INJECT.
DESCRIBE(game::testing::ProbeUnitsFactory, game::AbstractFactoryConfig, NAMESPACE("Tests.Factories"),
         INJECT(Construct));
DESCRIBE(game::testing::ProbeEliteUnitsFactory, game::testing::ProbeUnitsFactory, NAMESPACE("Tests.Factories"));
DESCRIBE(game::testing::ProbeLootFactory, game::AbstractFactoryConfig, NAMESPACE("Tests.Factories"), INJECT(Construct));
DESCRIBE(game::testing::ProbeProjectilesFactory, game::AbstractFactoryConfig, NAMESPACE("Tests.Factories"));
DESCRIBE(game::testing::ProbeCasesFactory, game::AbstractFactoryConfig, NAMESPACE("Tests.Factories"));
