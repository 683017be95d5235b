/*
 * Checks how content files become live objects: single assets, templates that extend one another,
 * and whole scenes. The small asset and component types declared here are described to the engine
 * at global scope, which lets content fill their fields by name. The tests load through the
 * engine's catalogue; asynchronous loads need Frames() to run before they end, while LoadNow gives
 * its result at once. The container in the last test also reaches the scene through the world, so
 * it has to be set there before the load starts.
 */
#include <gtest/gtest.h>

#include "engine/content/catalogue.h"
#include "engine/core/describe.h"
#include "engine/core/injection.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace test_content {

class Settings final : public engine::Asset {
  DESCRIBED(Settings);

 public:
  int _count = 3;
  float _speed = 1;
  std::optional<std::string> _title;
  std::vector<int> _levels;
};

// Not final, because LaserPointer derives from it to show a template swapping a component for a
// subclass.
class Pointer : public engine::Component {
  DESCRIBED(Pointer);

 public:
  engine::Ref<engine::Transform> _target;
  engine::Ref<Settings> _settings;
  int _power = 0;
};

class LaserPointer final : public Pointer {
  DESCRIBED(LaserPointer);

 public:
  float _beam = 0;
};

/// Notes whether it had been injected by the time it was first enabled.
class InjectionProbe final : public engine::Component {
  DESCRIBED(InjectionProbe);

 public:
  void Construct(Settings& settings) { _settings = &settings; }
  // The answer is taken at the moment of enabling. Looking at _settings after the load would pass
  // even if injection had come too late.
  void Enable() override { injectedWhenEnabled = _settings != nullptr; }

  Settings* _settings = nullptr;
  // Stays empty until Enable runs, so a probe that was never enabled differs from one enabled
  // without its settings.
  std::optional<bool> injectedWhenEnabled;
};

}  // namespace test_content

// _settings is not described as a field, so content cannot fill it and the probe's answer rests on
// Construct being called.
DESCRIBE(test_content::InjectionProbe, engine::Component, INJECT(Construct));
DESCRIBE(test_content::Settings, engine::Asset, FIELD(_count), FIELD(_speed), FIELD(_title), FIELD(_levels));
DESCRIBE(test_content::Pointer, engine::Component, FIELD(_target), FIELD(_settings), FIELD(_power));
// Names Pointer as the base, so a laser pointer in content can also carry the _power and _target
// described there.
DESCRIBE(test_content::LaserPointer, test_content::Pointer, FIELD(_beam));

namespace test_content {
namespace {

class Content : public EngineTest {
 protected:
  Content() : EngineTest(TestContent("engine/content")) {}
};

TEST_F(Content, AConfigurationKeepsDefaultsForFieldsLeftOut) {
  auto& s = engine.catalogue().LoadNow<Settings>("configs/settings");
  EXPECT_EQ(s._count, 3);
  // The default is 1, so 2.5 must come from the file, whereas _count still has its initial 3.
  EXPECT_FLOAT_EQ(s._speed, 2.5f);
  EXPECT_FALSE(s._title.has_value());
  EXPECT_EQ(s._levels, (std::vector<int>{1, 2, 3}));
  // The same address both times: a second load hands out the loaded asset and does not build
  // another.
  EXPECT_EQ(&s, &engine.catalogue().LoadNow<Settings>("configs/settings"));
}

TEST_F(Content, AnAssetStaysUntilTheLastLoadOfItIsGivenBack) {
  engine::Catalogue& catalogue = engine.catalogue();
  // Later counts are compared with this one, so reads made before the test do not matter.
  const size_t reads = catalogue.ReadCount();
  auto first = catalogue.LoadAsync("configs/settings");
  auto second = catalogue.LoadAsync("configs/settings");
  auto missing = catalogue.LoadAsync("configs/nowhere");
  Frames();
  ASSERT_TRUE(first->Succeeded() && second->Succeeded());
  EXPECT_FALSE(missing->Succeeded());
  EXPECT_EQ(first->Result(), second->Result());
  EXPECT_EQ(catalogue.ReadCount(), reads + 2);  // the settings once, and the failed attempt
  EXPECT_EQ(catalogue.HoldCount("configs/settings"), 2);
  EXPECT_EQ(catalogue.HoldCount("configs/nowhere"), 0);

  // The holds go from 2 to 1 to 0. The asset survives the first release; the second unloads it,
  // and the finished operation then answers null.
  catalogue.Release("configs/settings");
  ASSERT_TRUE(catalogue.IsLoaded("configs/settings"));
  EXPECT_NE(first->Result(), nullptr);
  catalogue.Release("configs/settings");
  EXPECT_FALSE(catalogue.IsLoaded("configs/settings"));
  EXPECT_EQ(first->Result(), nullptr);

  // Loaded at once as well, by content that refers to it or by code, it stays: such a load is never given back.
  auto third = catalogue.LoadAsync("configs/settings");
  Frames();
  catalogue.LoadNow("configs/settings");
  catalogue.Release("configs/settings");
  // LoadAsync took one hold and the release before this gave it back. This extra one finds none,
  // and the count stays at 0 instead of going below it.
  catalogue.Release("configs/settings");
  EXPECT_TRUE(catalogue.IsLoaded("configs/settings"));
  EXPECT_EQ(catalogue.HoldCount("configs/settings"), 0);
  // The third read is the reload after the unloading. LoadNow found the asset already loaded and
  // added none.
  EXPECT_EQ(catalogue.ReadCount(), reads + 3);
}

TEST_F(Content, AMisspeltFieldNamesTheFileAndThePlace) {
  try {
    engine.catalogue().LoadNow("configs/misspelt");
    FAIL() << "no error";
  } catch (const engine::ReadError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("misspelt.json"), std::string::npos) << m;
    EXPECT_NE(m.find("/_speeed"), std::string::npos) << m;
    EXPECT_NE(m.find("no field"), std::string::npos) << m;
  }
}

TEST_F(Content, TemplatesExtendOneAnotherAndResolveReferences) {
  auto& t = engine.catalogue().LoadNow<engine::Template>("templates/strong_pointer");
  engine::SceneObject& o = engine.catalogue().Instantiate(t, nullptr, world().ActiveScene());
  auto* p = o.GetComponent<Pointer>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->_power, 9);  // overridden
  ASSERT_TRUE(p->_target);
  EXPECT_EQ(p->_target->GetSceneObject().Name(), "Tip");
  ASSERT_TRUE(p->_settings);
  EXPECT_EQ(p->_settings->_count, 3);
  EXPECT_EQ(o.Children().size(), 2u);  // "Tip" from the base, "Extra" added

  // A subclass takes the place of the base's component and keeps its fields.
  engine::SceneObject& laser = engine.catalogue().Instantiate(
      engine.catalogue().LoadNow<engine::Template>("templates/laser_pointer"), nullptr, world().ActiveScene());
  ASSERT_EQ(laser.Components().size(), 1u);
  auto* l = laser.GetComponent<LaserPointer>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->_power, 1);
  EXPECT_FLOAT_EQ(l->_beam, 2.5f);
  ASSERT_TRUE(l->_target);
}

TEST_F(Content, ASceneLoadNeverEndsInItsOwnFrame) {
  auto op = engine.catalogue().LoadScene("scenes/sample", true);
  // Asked before any frame has run, so a caller can rely on getting an unfinished operation to
  // wait for.
  EXPECT_FALSE(op->IsDone());
  Frames();
  ASSERT_TRUE(op->Succeeded()) << op->IsDone() << " " << op->Error();
  ASSERT_NE(op->ResultScene(), nullptr);
  EXPECT_NE(op->ResultScene()->Find("Pointer/Tip"), nullptr);
  // A scene that cannot be loaded does not throw here: the operation ends, has not succeeded, and
  // carries the reason in Error().
  auto bad = engine.catalogue().LoadScene("scenes/dangling", true);
  Frames();
  EXPECT_TRUE(bad->IsDone());
  EXPECT_FALSE(bad->Succeeded());
  EXPECT_NE(bad->Error().find("Nowhere"), std::string::npos) << bad->Error();
}

TEST_F(Content, ALoadedSceneIsInjectedBeforeItsObjectsAreEnabled) {
  Settings settings;
  engine::Container container;
  container.RegisterInstance<Settings>(&settings);
  container.Build();
  world().injector = &container;
  auto op = engine.catalogue().LoadScene("scenes/injected", true);
  Frames();
  // The container is a local and goes before the fixture's engine does, so the world must let go
  // of it. This comes ahead of the first ASSERT, which may leave the test early.
  world().injector = nullptr;
  ASSERT_TRUE(op->Succeeded()) << op->Error();
  auto* probe = op->ResultScene()->Find("Probe")->GetComponent<InjectionProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->injectedWhenEnabled, true);
}

}  // namespace
}  // namespace test_content
