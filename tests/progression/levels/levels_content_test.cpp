/*
 * Loads the real game content and checks that levels, weapons and opponent settings fit together.
 * Install runs the installers against a bare container, which is then built and asked for its
 * managers. The test walks through weapons and levels by changing the selection in one manager and
 * reading the result from another, so each reading depends on the selections made before it.
 */
#include <gtest/gtest.h>

#include "engine/content/catalogue.h"
#include "engine/core/injection.h"
#include "framework/database/database_manager.h"
#include "framework/database/database_manager_installer.h"
#include "progression/levels/level_data.h"
#include "progression/levels/levels_manager.h"
#include "progression/levels/weapons_manager.h"
#include "support/engine_test.h"
#include "units/ai/smurf_manager.h"

namespace game::testing {
namespace {

/// The game's own level, weapon and opponent configuration, installed as the bootstrap scene lists it.
class LevelsContentTest : public EngineTest {
 protected:
  LevelsContentTest() : EngineTest(GameContent()) {}
  void Install(engine::Container& container, std::vector<std::unique_ptr<engine::Described>>& installers) {
    for (const char* json : {
             R"({"$type": "DatabaseManagerInstaller", "_databaseConfig": "configs/framework/database"})",
             R"({"$type": "LevelsManagerInstaller", "_levelsConfig": "configs/progression/levels"})",
             R"({"$type": "WeaponsManagerInstaller", "_weaponsConfig": "configs/progression/weapons"})",
             R"({"$type": "SmurfSpawnManagerInstaller", "_smurfConfig": "configs/units/smurf"})",
         }) {
      // The installers are kept in the caller's vector, so they outlive this function and are
      // still there when the container is built.
      installers.push_back(ReadInstaller(json));
      dynamic_cast<Installer&>(*installers.back()).Install(container);
    }
  }
};

TEST_F(LevelsContentTest, EveryLevelOfEveryWeaponHasAiValues) {
  engine::Container container;
  std::vector<std::unique_ptr<engine::Described>> installers;
  Install(container, installers);
  container.Build();
  auto& levels = *container.Get<LevelsManager>();
  auto& weapons = *container.Get<WeaponsManager>();
  auto& smurfs = *container.Get<SmurfManager>();
  // A fresh start is expected: level 1, in a sequence of 20 records.
  EXPECT_EQ(levels.CurrentLevel(), 1);
  EXPECT_EQ(levels.GetLevelsAmount(levels.SelectedSequenceId()), 20);
  ASSERT_NE(levels.GetCurrentLevelData(), nullptr);
  ASSERT_NE(levels.GetCurrentLevelData()->LoadingData(), nullptr);
  EXPECT_EQ(levels.GetCurrentLevelData()->LoadingData()->LoadingParameters().at(0).AssetReference().AssetGUID(),
            "scenes/arena_meadow");
  for (WeaponId weapon : {WeaponId::Pistol, WeaponId::Minigun, WeaponId::Shotgun}) {
    weapons.SelectWeapon(weapon);
    ASSERT_NE(weapons.SelectedWeaponData(), nullptr);
    // Runs well past the 20 records, so levels that reuse a record are covered too.
    for (int level = 1; level <= 45; ++level) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(weapon) << " level " << level);
      // GetAiValues takes neither weapon nor level; it works from the current selections, so both
      // have to be set before the call.
      levels.SelectLevel(level);
      const AICalculatedValues normal = weapons.GetAiValues(false);
      EXPECT_GT(normal.CorrectionDamping(), 0.9f);
      EXPECT_GE(normal.MinMissDistance(), 0.35f);
      EXPECT_LE(normal.MaxMissDistance(), 1.2f);
      EXPECT_GE(weapons.GetAiValues(true).HitChance(), 0.45f);
    }
  }
  levels.SelectLevel(4);
  // Starts as Pistol so that the Minigun expected below can only have been written by the call.
  WeaponId unlocked = WeaponId::Pistol;
  EXPECT_TRUE(weapons.TryGetCurrentThresholdWeapon(unlocked));
  EXPECT_EQ(unlocked, WeaponId::Minigun);
  // With level 4 selected, the next threshold is 7; both numbers come from the weapons content and
  // change with it.
  EXPECT_EQ(weapons.GetNextThreshold(), 7);
  levels.SelectLevel(5);
  EXPECT_TRUE(smurfs.ShouldSpawnSmurf());
  // Disposes while the installers still exist; at the end of the scope the vector, declared later,
  // would be destroyed before the container.
  container.Dispose();
}

}  // namespace
}  // namespace game::testing
