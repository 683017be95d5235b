/*
 * Drives a real WeaponsManager over JSON configs that the fixture writes, so loading, saving and
 * drawing run together. The fixture builds the database and the levels once. Start() then builds a
 * weapons manager over them, and a second call acts as a restart because it reads what the first
 * one saved. Progress is set with levels.SelectLevel(n), which stands for n - 1 wins, and the
 * unlock thresholds are compared with that count. Save writes are queued, so a test must flush or
 * step past the delay before it looks at a file.
 */
#include "progression/levels/weapons_manager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>

#include "framework/composition/constants.h"
#include "framework/database/database_config.h"
#include "framework/database/database_manager.h"
#include "match/weapons/weapon_data.h"
#include "progression/levels/levels_config.h"
#include "progression/levels/levels_manager.h"
#include "progression/levels/weapons_config.h"
#include "support/engine_test.h"

namespace game::testing {
namespace {

using enum WeaponId;

/// A sequence of three levels; thresholds {3: Minigun, 7: Shotgun}. The pistol's modifier sets differ only in their
/// hit-chance modifier, which over a (0, 1) span without random spread is the hit chance itself: 0.1, 0.2, 0.3 for
/// the three levels and 0.6, 0.7 looped after them. The smurf span is (0, 0.5).
class WeaponsManagerTest : public EngineTest {
 protected:
  WeaponsManagerTest() {
    // Queued saves wait 0.1 s. Step(12) at 60 frames a second is 0.2 s, so a write that had been
    // queued would be on disk by then.
    folder.WriteContent("configs/database", R"({"$type": "DatabaseConfig", "_providingDelay": 0.1})");
    for (int i = 1; i <= 3; ++i) folder.WriteContent(fmt::format("levels/l{}", i), R"({"$type": "LevelData"})");
    folder.WriteContent("configs/levels", R"({
      "$type": "LevelsConfig", "_levelsDatabaseKey": "Levels", "_sequenceDatabaseKey": "LevelsSequence",
      "_defaultSequenceId": "main",
      "_sequences": [{"Key": "main", "Value": ["levels/l1", "levels/l2", "levels/l3"]}]
    })");
    // The digit is pasted after "0.", so hit 6 gives a modifier of 0.6. The doubled braces are
    // fmt's escape for literal JSON braces.
    for (int hit : {1, 2, 3, 6, 7})
      folder.WriteContent(fmt::format("ai/hit{}", hit),
                          fmt::format(R"({{"$type": "AIModifiersConfig", "_hitChanceModifier": 0.{},
                                          "_globalRandomization": [1, 1]}})",
                                      hit));
    folder.WriteContent("ai/normal", R"({"$type": "BaseAIConfig", "_hitChance": [0, 1]})");
    folder.WriteContent("ai/smurf", R"({"$type": "BaseAIConfig", "_hitChance": [0, 0.5]})");
    // The thresholds are listed 7 before 3 while the tests expect 3 to come first, so their order
    // in the config must not matter. The pistol alone gets modifier sets, and the last test relies
    // on the minigun having none.
    folder.WriteContent("configs/weapons", R"({
      "$type": "WeaponsConfig",
      "_unlockThreshold": [{"Key": 7, "Value": "Shotgun"}, {"Key": 3, "Value": "Minigun"}],
      "_weaponDatas": [
        {"_weaponId": "Pistol", "_name": "Pistol", "_playerWeaponId": "pistol", "_enemyWeaponId": "pistol_enemy"},
        {"_weaponId": "Minigun", "_name": "Minigun"},
        {"_weaponId": "Shotgun", "_name": "Shotgun"}
      ],
      "_baseModifiersAiConfigs": [{"Key": "Pistol", "Value": ["ai/hit1", "ai/hit2", "ai/hit3"]}],
      "_loopModifiersAiConfigs": [{"Key": "Pistol", "Value": ["ai/hit6", "ai/hit7"]}],
      "_baseAiConfig": "ai/normal",
      "_baseSmurfAiConfig": "ai/smurf"
    })");
    // The order matters: the levels take the database, and both must be ready before Start() hands
    // them to a weapons manager.
    database.Construct(engine.catalogue().LoadNow<DatabaseConfig>("configs/database"));
    levels.Construct(engine.catalogue().LoadNow<LevelsConfig>("configs/levels"), database);
    levels.Initialize();
  }
  // Construct comes before PostInitialize, as the second works on what the first passed in. The
  // caller owns the manager, which uses this fixture's database and levels and so must not outlive
  // them.
  std::unique_ptr<WeaponsManager> Start() {
    auto manager = std::make_unique<WeaponsManager>();
    manager->Construct(engine.catalogue().LoadNow<WeaponsConfig>("configs/weapons"), levels, database);
    manager->PostInitialize();
    return manager;
  }
  std::vector<WeaponId> Draws(WeaponsManager& weapons, int n) {
    std::vector<WeaponId> picks;
    for (int i = 0; i < n; ++i) picks.push_back(weapons.GetRandomWeapon());
    return picks;
  }

  // Shared by the managers that Start() makes. The levels are declared after the database they
  // use, so they are destroyed before it.
  DatabaseManager database;
  LevelsManager levels;
};

TEST_F(WeaponsManagerTest, FirstRunHasOnlyThePistolAndWritesNothing) {
  auto weapons = Start();
  EXPECT_EQ(weapons->UnlockedWeapons(), std::vector<WeaponId>{Pistol});
  // With one weapon unlocked the limit of three in a row has to give way, otherwise the fourth
  // draw would have nothing to return.
  EXPECT_EQ(Draws(*weapons, 5), std::vector<WeaponId>(5, Pistol));
  EXPECT_EQ(weapons->SelectedWeaponData(), nullptr);
  Step(12);
  EXPECT_FALSE(File("UnlockedWeapons.database"));
}

TEST_F(WeaponsManagerTest, ThresholdsFollowTheWinCount) {
  auto weapons = Start();
  WeaponId weapon = Pistol;
  // Level 1 means zero wins, which is below the first threshold, so the previous threshold reads 0
  // and the next one 3.
  EXPECT_FALSE(weapons->TryGetCurrentThresholdWeapon(weapon));
  EXPECT_EQ(weapons->GetPreviousThreshold(), 0);
  EXPECT_EQ(weapons->GetNextThreshold(), 3);
  EXPECT_EQ(weapons->GetNextThresholdWeaponData()->Name(), "Minigun");

  // Three wins, exactly the minigun's threshold. It counts as current for as long as the weapon is
  // still locked.
  levels.SelectLevel(4);
  EXPECT_TRUE(weapons->TryGetCurrentThresholdWeapon(weapon));
  EXPECT_EQ(weapon, Minigun);
  weapons->UnlockWeapon(Minigun);
  // Reset so that the check below shows the call itself writing the weapon: the out parameter is
  // filled even when the result is false.
  weapon = Pistol;
  EXPECT_FALSE(weapons->TryGetCurrentThresholdWeapon(weapon));
  EXPECT_EQ(weapon, Minigun);
  EXPECT_EQ(weapons->GetNextThreshold(), 7);
  EXPECT_EQ(weapons->GetPreviousThreshold(), 3);

  levels.SelectLevel(8);
  weapons->UnlockWeapon(Shotgun);
  // Past the last threshold, -1 stands for "none" and the matching record is null, so callers must
  // check before using either.
  EXPECT_EQ(weapons->GetNextThreshold(), -1);
  EXPECT_EQ(weapons->GetPreviousThreshold(), 7);
  EXPECT_EQ(weapons->GetNextThresholdWeaponData(), nullptr);
}

TEST_F(WeaponsManagerTest, UnlocksAreWrittenAtOnceAndReadBack) {
  // The manager is a temporary that dies at the end of this statement, so the queued write must
  // not depend on it still being alive.
  Start()->UnlockWeapon(Shotgun);
  engine.files().Flush();
  // Weapons are saved as their enum numbers, here Pistol 0 and Shotgun 2. Renumbering WeaponId
  // would change what existing saves mean.
  EXPECT_EQ(File("UnlockedWeapons.database"), R"({
  "$type": "List<Int32>, Game",
  "$values": [
    0,
    2
  ]
})");
  auto restarted = Start();
  EXPECT_EQ(restarted->UnlockedWeapons(), (std::vector<WeaponId>{Pistol, Shotgun}));
  // A weapon unlocked before quitting is not forced into the next match.
  EXPECT_EQ(Draws(*restarted, 1).size(), 1u);
}

TEST_F(WeaponsManagerTest, SavedListsKeepThePistolAndEachKnownWeaponOnce) {
  // The pistol comes first, then the saved order without repeats: [2, 2, 0, 1] gives Pistol,
  // Shotgun, Minigun. In [1, 7] the 7 is no known weapon and is dropped, while the missing pistol
  // is added.
  const std::pair<const char*, std::vector<WeaponId>> cases[] = {
      {"[]", {Pistol}}, {"[2, 2, 0, 1]", {Pistol, Shotgun, Minigun}}, {"[1, 7]", {Pistol, Minigun}}};
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    engine::FileWriter::WriteNow(DatabaseManager::PathOf(Constants::UnlockedWeapons), text);
    auto weapons = Start();
    EXPECT_EQ(weapons->UnlockedWeapons(), expected);
    for (WeaponId drawn : Draws(*weapons, 20))
      EXPECT_NE(std::find(expected.begin(), expected.end(), drawn), expected.end());
  }
}

TEST_F(WeaponsManagerTest, ADamagedListIsRebuiltFromThePassedThresholdsAndSavedAtOnce) {
  ErrorLog errors;
  levels.SelectLevel(9);  // eight wins: past both thresholds
  for (const char* text : {"", R"({"$values": ["many"]})"}) {
    SCOPED_TRACE(text);
    engine::FileWriter::WriteNow(DatabaseManager::PathOf(Constants::UnlockedWeapons), text);
    auto weapons = Start();
    EXPECT_EQ(weapons->UnlockedWeapons(), (std::vector<WeaponId>{Pistol, Minigun, Shotgun}));
    engine.files().Flush();
    // This second start reads the rebuilt list from disk. It must log nothing, since the total
    // below allows one error for each of the two damaged texts.
    EXPECT_EQ(Start()->UnlockedWeapons(), (std::vector<WeaponId>{Pistol, Minigun, Shotgun}));
  }
  EXPECT_EQ(errors.lines.size(), 2u);
  // At exactly seven wins the shotgun's threshold is the current one and is still offered.
  levels.SelectLevel(8);
  // Seven wins have passed the threshold of 3 but only reached the one of 7, so the rebuild adds
  // the minigun and leaves the shotgun to be offered.
  engine::FileWriter::WriteNow(DatabaseManager::PathOf(Constants::UnlockedWeapons), "[");
  auto weapons = Start();
  EXPECT_EQ(weapons->UnlockedWeapons(), (std::vector<WeaponId>{Pistol, Minigun}));
  WeaponId offered = Pistol;
  EXPECT_TRUE(weapons->TryGetCurrentThresholdWeapon(offered));
  EXPECT_EQ(offered, Shotgun);
}

TEST_F(WeaponsManagerTest, FreshUnlockIsHandedOutOnceWithoutDrawing) {
  // The hand-out draws nothing: the pick after it is the first draw of the freshly seeded generator.
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    // Each round starts from the pistol alone.
    engine.files().Flush();
    // The flush has to come first, or a write still queued from the previous round could bring the
    // file back after it is removed.
    std::filesystem::remove(DatabaseManager::PathOf(Constants::UnlockedWeapons));
    auto weapons = Start();
    weapons->UnlockWeapon(Shotgun);
    // Seeding comes after the unlock and right before the hand-out, so a number drawn by the
    // hand-out would shift the next pick away from the one computed below.
    engine::Random::Shared().Seed(seed);
    EXPECT_EQ(weapons->GetRandomWeapon(), Shotgun);
    engine::RandomGenerator same(seed);
    // The upper end of Range is exclusive, so the index is 0 or 1.
    EXPECT_EQ(weapons->GetRandomWeapon(), (std::vector<WeaponId>{Pistol, Shotgun}[same.Range(0, 2)]));
  }
}

TEST_F(WeaponsManagerTest, NoWeaponComesFourTimesInARow) {
  auto weapons = Start();
  weapons->UnlockWeapon(Minigun);
  const auto picks = Draws(*weapons, 400);
  int run = 1, longest = 1;
  bool sawPistol = false;
  for (size_t i = 1; i < picks.size(); ++i) {
    run = picks[i] == picks[i - 1] ? run + 1 : 1;
    longest = std::max(longest, run);
    sawPistol = sawPistol || picks[i] == Pistol;
  }
  // Exactly 3 checks both sides: a longer run breaks the limit, and a shorter maximum over 400
  // draws would mean the limit is too strict.
  EXPECT_EQ(longest, 3);
  EXPECT_TRUE(sawPistol);
}

TEST_F(WeaponsManagerTest, SelectionHandsOutTheRecord) {
  auto weapons = Start();
  weapons->SelectWeapon(Pistol);
  ASSERT_NE(weapons->SelectedWeaponData(), nullptr);
  EXPECT_EQ(weapons->SelectedWeaponData()->PlayerWeaponId(), "pistol");
  EXPECT_EQ(weapons->SelectedWeaponData()->EnemyWeaponId(), "pistol_enemy");
  // The number 9 has no record in the config. The lookup answers with null instead of throwing.
  EXPECT_EQ(weapons->GetWeaponData(static_cast<WeaponId>(9)), nullptr);
}

TEST_F(WeaponsManagerTest, AiModifiersFollowTheLevelAndLoopPastTheSequence) {
  auto weapons = Start();
  weapons->SelectWeapon(Pistol);
  // Levels 1 to 3 use the base sets. After them the index is (level - 4) % 2 into the loop sets:
  // level 6 gives 0 and 0.6, level 9 gives 1 and 0.7.
  const std::pair<int, float> cases[] = {{1, 0.1f}, {3, 0.3f}, {4, 0.6f}, {5, 0.7f}, {6, 0.6f}, {9, 0.7f}};
  for (const auto& [level, hitChance] : cases) {
    SCOPED_TRACE(level);
    levels.SelectLevel(level);
    EXPECT_FLOAT_EQ(weapons->GetAiValues(false).HitChance(), hitChance);
    // The smurf span ends at 0.5 instead of 1, so the same modifier gives half the chance: 0.6
    // becomes 0.3.
    EXPECT_FLOAT_EQ(weapons->GetAiValues(true).HitChance(), hitChance / 2);
  }
}

// Two separate causes throw: no weapon selected yet, and a selected weapon without modifier sets.
TEST_F(WeaponsManagerTest, AiValuesNeedASelectedWeaponWithModifiers) {
  auto weapons = Start();
  EXPECT_THROW(weapons->GetAiValues(false), std::logic_error);
  weapons->SelectWeapon(Minigun);
  EXPECT_THROW(weapons->GetAiValues(false), std::logic_error);
}

}  // namespace
}  // namespace game::testing
