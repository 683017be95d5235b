/*
 * Checks when a match gets a smurf and how that history survives a restart. Two saved keys carry
 * the state: the guaranteed levels already used, and the number of matches since the last smurf.
 * Tests put these files on disk first, then start a manager that reads them, then ask it level by
 * level. A guaranteed level brings a smurf once; past the last one, the count and the configured
 * chance decide. Damaged saves are replaced by empty state and reported.
 */
#include "units/ai/smurf_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/database/database_config.h"
#include "framework/database/database_manager.h"
#include "progression/levels/levels_config.h"
#include "progression/levels/levels_manager.h"
#include "support/engine_test.h"
#include "units/ai/smurf_config.h"

namespace game::testing {
namespace {

/// The default schedule: guaranteed levels 5 and 9, between 4 and 6 ordinary matches after them.
class SmurfManagerTest : public EngineTest {
 protected:
  SmurfManagerTest() {
    folder.WriteContent("configs/database", R"({"$type": "DatabaseConfig", "_providingDelay": 0.1})");
    folder.WriteContent("levels/one", R"({"$type": "LevelData"})");
    folder.WriteContent("configs/levels", R"({
      "$type": "LevelsConfig", "_levelsDatabaseKey": "Levels", "_sequenceDatabaseKey": "LevelsSequence",
      "_defaultSequenceId": "main", "_sequences": [{"Key": "main", "Value": ["levels/one"]}]
    })");
    folder.WriteContent("configs/smurf", R"({"$type": "SmurfConfig"})");
    folder.WriteContent("configs/smurf_never", R"({"$type": "SmurfConfig", "_smurfChance": 0})");
    folder.WriteContent("configs/smurf_always", R"({"$type": "SmurfConfig", "_smurfChance": 1})");
    folder.WriteContent("configs/smurf_unscheduled",
                        R"({"$type": "SmurfConfig", "_guaranteedSmurfLevels": [], "_smurfChance": 1})");
    database.Construct(engine.catalogue().LoadNow<DatabaseConfig>("configs/database"));
    // The levels manager is built over the database, so the database comes first. Its sequence has
    // a single entry, though the tests select levels up to 10.
    levels.Construct(engine.catalogue().LoadNow<LevelsConfig>("configs/levels"), database);
    levels.Initialize();
  }
  // Each call makes a new manager, which stands for a restart of the game. Saved state is read in
  // here, so a test must call Put before Start.
  std::unique_ptr<SmurfManager> Start(const std::string& config = "configs/smurf") {
    auto manager = std::make_unique<SmurfManager>();
    manager->Construct(engine.catalogue().LoadNow<SmurfConfig>(config), levels, database);
    manager->PostInitialize();
    return manager;
  }
  // Asking is not a plain query: a refusal raises the count by one, and a smurf sets it to zero.
  // One call therefore stands for one match.
  bool At(SmurfManager& smurfs, int level) {
    levels.SelectLevel(level);
    return smurfs.ShouldSpawnSmurf();
  }
  // Writes to disk at once instead of through the queued writer, so a write still pending from an
  // earlier manager could replace this text unless it is flushed first.
  void Put(const std::string& key, const std::string& text) {
    engine::FileWriter::WriteNow(DatabaseManager::PathOf(key), text);
  }

  DatabaseManager database;
  LevelsManager levels;
};

TEST_F(SmurfManagerTest, GuaranteedLevelBringsOneOnItsFirstPlayOnly) {
  auto smurfs = Start();
  for (int level = 1; level <= 4; ++level) EXPECT_FALSE(At(*smurfs, level));
  EXPECT_EQ(smurfs->GamesSinceLastSmurf(), 4);
  EXPECT_TRUE(At(*smurfs, 5));
  engine.files().Flush();
  EXPECT_EQ(File("SmurfManager.database"), R"({
  "$type": "List<Int32>, Game",
  "$values": [
    5
  ]
})");
  EXPECT_EQ(File("GamesSinceLastSmurf.database"), "0");
  // Replayed: 5 lies below the last guaranteed level, so only the count rises.
  EXPECT_FALSE(At(*smurfs, 5));
  engine.files().Flush();
  EXPECT_EQ(File("GamesSinceLastSmurf.database"), "1");
}

TEST_F(SmurfManagerTest, SkippedGuaranteedLevelDoesNotHoldBackALaterOne) {
  auto smurfs = Start();
  EXPECT_TRUE(At(*smurfs, 9));
  // The list keeps the order in which the smurfs came, not the order of the levels.
  EXPECT_EQ(smurfs->AlreadySmurfLevels(), std::vector<int>{9});
  EXPECT_TRUE(At(*smurfs, 5));
  EXPECT_EQ(smurfs->AlreadySmurfLevels(), (std::vector<int>{9, 5}));
}

TEST_F(SmurfManagerTest, StateIsReadBackOnStart) {
  Put("SmurfManager", R"({"$type": "List<Int32>, Game", "$values": [5, 9]})");
  Put("GamesSinceLastSmurf", "6");
  // With a chance of zero, a smurf at level 10 can come only from the rule that makes it certain.
  auto smurfs = Start("configs/smurf_never");
  EXPECT_EQ(smurfs->AlreadySmurfLevels(), (std::vector<int>{5, 9}));
  // Level 5 is already in the list, so this refusal lifts the count from 6 to 7.
  EXPECT_FALSE(At(*smurfs, 5));
  // At 7 past the last guaranteed level a smurf comes for sure, even with no chance.
  EXPECT_TRUE(At(*smurfs, 10));
}

// The cases sit on the borders: 3 is still too few even with a certain chance, 4 is the first
// count where chance matters, and from 6 on a smurf comes without it.
TEST_F(SmurfManagerTest, RandomSmurfsComeOnlyPastTheMinimumCount) {
  struct Case {
    const char* config;
    int count;
    bool smurf;
  } cases[] = {
      {"configs/smurf_always", 3, false}, {"configs/smurf_always", 4, true}, {"configs/smurf_never", 4, false},
      {"configs/smurf_never", 5, false},  {"configs/smurf_never", 6, true},  {"configs/smurf_never", 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.config << " at " << c.count);
    // With both guaranteed levels used, level 10 is left to the random rule. A bare array is read
    // as well as the typed form.
    Put("SmurfManager", R"([5, 9])");
    Put("GamesSinceLastSmurf", std::to_string(c.count));
    auto smurfs = Start(c.config);
    EXPECT_EQ(At(*smurfs, 10), c.smurf);
    EXPECT_EQ(smurfs->GamesSinceLastSmurf(), c.smurf ? 0 : c.count + 1);
    // Pending saves must land now, or they could overwrite the files the next case puts.
    engine.files().Flush();
  }
}

TEST_F(SmurfManagerTest, DefaultsSpaceRandomSmurfsFourToSixMatchesApart) {
  Put("SmurfManager", R"([5, 9])");
  auto smurfs = Start();
  int sinceLast = 0;
  for (int match = 0; match < 300; ++match) {
    if (At(*smurfs, 10)) {
      if (match > 0) {
        // The local counter follows the manager's own count, so a smurf may come only when it
        // stands at 4, 5 or 6.
        EXPECT_GE(sinceLast, 4);
        EXPECT_LE(sinceLast, 6);
      }
      sinceLast = 0;
    } else {
      ++sinceLast;
    }
  }
}

TEST_F(SmurfManagerTest, WithoutGuaranteedLevelsTheRandomRuleHoldsFromTheFirstLevel) {
  auto smurfs = Start("configs/smurf_unscheduled");
  int smurfsSeen = 0;
  // The counts before the twelve asks run 0 1 2 3 4, 0 1 2 3 4, 0 1, and each 4 brings a smurf.
  for (int match = 0; match < 12; ++match) smurfsSeen += At(*smurfs, 1) ? 1 : 0;
  // With a certain chance, one comes each time the count passes the minimum of 3: the fifth and tenth matches.
  EXPECT_EQ(smurfsSeen, 2);
}

TEST_F(SmurfManagerTest, OneDamagedKeyLeavesTheOtherRead) {
  {
    // Each block has its own log, so its error count covers only its own damaged key.
    ErrorLog errors;
    Put("SmurfManager", R"({"$values": [5, "nine"]})");
    Put("GamesSinceLastSmurf", "3");
    auto smurfs = Start();
    // One bad element discards the whole list; the valid 5 is not kept.
    EXPECT_TRUE(smurfs->AlreadySmurfLevels().empty());
    EXPECT_EQ(smurfs->GamesSinceLastSmurf(), 3);
    EXPECT_EQ(errors.lines.size(), 1u);
  }
  {
    ErrorLog errors;
    Put("SmurfManager", R"([9])");
    Put("GamesSinceLastSmurf", "");
    auto smurfs = Start();
    EXPECT_EQ(smurfs->AlreadySmurfLevels(), std::vector<int>{9});
    EXPECT_EQ(smurfs->GamesSinceLastSmurf(), 0);
    EXPECT_EQ(errors.lines.size(), 1u);
    // The loaded list still holds back level 9 and lets level 5 bring its smurf.
    EXPECT_FALSE(At(*smurfs, 9));
    EXPECT_TRUE(At(*smurfs, 5));
  }
}

TEST_F(SmurfManagerTest, CountsNoOneCouldHavePlayedStartAgainFromZero) {
  // The largest count would overflow at the next match; a negative one is no count at all.
  for (const char* count : {"2147483647", "-1"}) {
    SCOPED_TRACE(count);
    ErrorLog errors;
    Put("GamesSinceLastSmurf", count);
    auto smurfs = Start();
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(File("GamesSinceLastSmurf.database.damaged"), count);
    // Removed so that the next case finds only the copy it made itself.
    std::filesystem::remove(DatabaseManager::PathOf("GamesSinceLastSmurf") + ".damaged");
    smurfs->IncreaseGamesSinceLastSmurf();
    EXPECT_EQ(smurfs->GamesSinceLastSmurf(), 1);
    engine.files().Flush();  // the count is written before the next case puts its own
  }
}

TEST_F(SmurfManagerTest, DamagedSavesAreSetAsideAndCountAsAbsent) {
  ErrorLog errors;
  Put("SmurfManager", R"({"$values": [5, "nine"]})");
  Put("GamesSinceLastSmurf", "six");
  auto smurfs = Start();
  EXPECT_TRUE(smurfs->AlreadySmurfLevels().empty());
  EXPECT_EQ(smurfs->GamesSinceLastSmurf(), 0);
  // One error for each damaged key; the bad text stays in a copy beside the key's file.
  EXPECT_EQ(errors.lines.size(), 2u);
  EXPECT_TRUE(File("SmurfManager.database.damaged"));
  EXPECT_TRUE(File("GamesSinceLastSmurf.database.damaged"));
}

}  // namespace
}  // namespace game::testing
