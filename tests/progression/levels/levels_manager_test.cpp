/*
 * Exercises level progress per sequence: how it is read from saved files, changed, wrapped onto a
 * limited set of records and written back. The fixture writes two sequences as content and shares
 * one database between all managers a test starts, so a second Start shows what the first one left
 * behind. Put plants a save before Start, Settle lets queued writes reach the disk, and File reads
 * the result. The levels and the selected sequence live under separate keys, which is why each can
 * be damaged or queued without the other.
 */
#include "progression/levels/levels_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include <fmt/format.h>

#include "framework/database/database_config.h"
#include "framework/database/database_manager.h"
#include "progression/levels/level_data.h"
#include "progression/levels/levels_config.h"
#include "support/engine_test.h"

namespace game::testing {
namespace {

/// Sequence "A" of ten records named "A1".."A10" and sequence "B" of two; "A" is the default.
class LevelsManagerTest : public EngineTest {
 protected:
  LevelsManagerTest() {
    folder.WriteContent("configs/database", R"({"$type": "DatabaseConfig", "_providingDelay": 0.1})");
    std::string a, b;
    // Builds the list of quoted paths for the config, with a comma before each entry except the
    // first. In these format strings doubled braces stand for single ones in the JSON.
    for (int i = 1; i <= 10; ++i) {
      folder.WriteContent(fmt::format("levels/a{}", i), fmt::format(R"({{"$type": "LevelData", "_name": "A{}"}})", i));
      a += fmt::format("{}\"levels/a{}\"", i > 1 ? ", " : "", i);
    }
    for (int i = 1; i <= 2; ++i) {
      folder.WriteContent(fmt::format("levels/b{}", i), fmt::format(R"({{"$type": "LevelData", "_name": "B{}"}})", i));
      b += fmt::format("{}\"levels/b{}\"", i > 1 ? ", " : "", i);
    }
    folder.WriteContent("configs/levels", fmt::format(R"({{
      "$type": "LevelsConfig", "_levelsDatabaseKey": "Levels", "_sequenceDatabaseKey": "LevelsSequence",
      "_defaultSequenceId": "A",
      "_sequences": [{{"Key": "A", "Value": [{}]}}, {{"Key": "B", "Value": [{}]}}]
    }})",
                                                      a, b));
    database.Construct(engine.catalogue().LoadNow<DatabaseConfig>("configs/database"));
  }

  /// A manager started as the container starts it.
  std::unique_ptr<LevelsManager> Start() {
    auto manager = std::make_unique<LevelsManager>();
    manager->Construct(engine.catalogue().LoadNow<LevelsConfig>("configs/levels"), database);
    manager->Initialize();
    return manager;
  }
  // Writes directly to the file behind the key, bypassing the queue, so the text is there when the
  // next Start reads it.
  void Put(const std::string& key, const std::string& text) {
    engine::FileWriter::WriteNow(DatabaseManager::PathOf(key), text);
  }
  /// Past the queued writes' delay.
  void Settle() { Step(12); }

  DatabaseManager database;
};

TEST_F(LevelsManagerTest, FirstRunStartsEverySequenceAtOneAndWritesBothKeys) {
  auto levels = Start();
  EXPECT_EQ(levels->SelectedSequenceId(), "A");
  EXPECT_EQ(levels->CurrentLevel(), 1);
  EXPECT_EQ(levels->LevelOf("B"), 1);
  Settle();
  // The whole text is compared, including the type line, the key order and the two-space indent,
  // so a change of the save format shows here.
  EXPECT_EQ(File("Levels.database"), R"({
  "$type": "Dictionary<String, Int32>, Game",
  "A": 1,
  "B": 1
})");
  EXPECT_EQ(File("LevelsSequence.database"), "\"A\"");
}

TEST_F(LevelsManagerTest, SavedLevelsOfUnknownSequencesAreDropped) {
  Put("Levels", R"({"$type": "Dictionary<String, Int32>, Game", "A": 7, "C": 3})");
  Put("LevelsSequence", "\"B\"");
  auto levels = Start();
  EXPECT_EQ(levels->LevelOf("A"), 7);
  // "B" is missing from the save and so starts at 1.
  EXPECT_EQ(levels->LevelOf("B"), 1);
  EXPECT_EQ(levels->SelectedSequenceId(), "B");
  // LevelOf throws for an unknown sequence, whereas GetLevelData returns null and GetLevelsAmount
  // returns 0.
  EXPECT_THROW(levels->LevelOf("C"), std::out_of_range);
  Settle();
  EXPECT_EQ(File("Levels.database").value_or("").find("\"C\""), std::string::npos);
}

TEST_F(LevelsManagerTest, RecordsAreReusedCyclically) {
  auto levels = Start();
  // Levels count from 1, so the record index is (level - 1) % 10: level 10 gives 9 and "A10",
  // level 11 gives 0 and "A1", level 25 gives 4 and "A5".
  const std::pair<int, const char*> cases[] = {{1, "A1"}, {10, "A10"}, {11, "A1"}, {25, "A5"}};
  for (const auto& [level, name] : cases) {
    SCOPED_TRACE(level);
    ASSERT_NE(levels->GetLevelData("A", level), nullptr);
    EXPECT_EQ(levels->GetLevelData("A", level)->Name(), name);
  }
  EXPECT_EQ(levels->GetLevelData("Z", 1), nullptr);
  EXPECT_EQ(levels->GetLevelsAmount("Z"), 0);
  EXPECT_EQ(levels->GetLevelsAmount("B"), 2);
  EXPECT_EQ(levels->SelectLevel(12)->Name(), "A2");
  EXPECT_EQ(levels->GetCurrentLevelData()->Name(), "A2");
}

TEST_F(LevelsManagerTest, IncreaseAndDecreaseSaveButNotBelowOne) {
  auto levels = Start();
  // Flushes the writes queued by the start; otherwise IsQueued below would be true without any
  // change of level.
  Settle();
  levels->DecreaseLevel();
  EXPECT_EQ(levels->CurrentLevel(), 1);
  EXPECT_FALSE(database.IsQueued("Levels"));
  levels->IncreaseLevel();
  levels->IncreaseLevel();
  levels->IncreaseLevel("B");
  // "A" goes 1, 2, 3 and back to 2, while "B" goes from 1 to 2. Calls without an id act on the
  // selected sequence.
  levels->DecreaseLevel();
  EXPECT_EQ(levels->CurrentLevel(), 2);
  EXPECT_EQ(levels->LevelOf("B"), 2);
  Settle();
  EXPECT_NE(File("Levels.database").value_or("").find("\"A\": 2,\n  \"B\": 2"), std::string::npos);
}

TEST_F(LevelsManagerTest, SelectSequenceIgnoresTheSelectedAndUnknownIds) {
  auto levels = Start();
  // Here too the start's own write has to be gone before IsQueued can tell whether a selection
  // queued one.
  Settle();
  levels->SelectSequence("A");
  levels->SelectSequence("Z");
  EXPECT_FALSE(database.IsQueued("LevelsSequence"));
  EXPECT_EQ(levels->SelectedSequenceId(), "A");
  levels->SelectSequence("B");
  EXPECT_TRUE(database.IsQueued("LevelsSequence"));
  Settle();
  EXPECT_EQ(File("LevelsSequence.database"), "\"B\"");
}

TEST_F(LevelsManagerTest, SelectedLevelIsNotSavedUntilTheNextChange) {
  // This save has no type line, unlike the files the manager writes, and is read all the same.
  Put("Levels", R"({"A": 3})");
  // The manager is a temporary, gone at the end of this statement; level 5 lived only in its
  // memory, so the next one reads 3.
  Start()->SelectLevel(5);
  Settle();
  EXPECT_EQ(Start()->CurrentLevel(), 3);
}

TEST_F(LevelsManagerTest, SavedSequenceNoLongerConfiguredFallsBackToTheDefault) {
  Put("LevelsSequence", "\"Gone\"");
  EXPECT_EQ(Start()->SelectedSequenceId(), "A");
}

TEST_F(LevelsManagerTest, LevelsStayAtOneOrMoreAndStopAtTheLimit) {
  // One value lies below the allowed range and the other at the very top of int. The first is
  // raised to 1 on reading.
  Put("Levels", fmt::format(R"({{"A": -4, "B": {}}})", std::numeric_limits<int>::max()));
  auto levels = Start();
  EXPECT_EQ(levels->CurrentLevel(), 1);
  ASSERT_NE(levels->GetCurrentLevelData(), nullptr);
  EXPECT_EQ(levels->SelectLevel(-3)->Name(), "A1");
  EXPECT_EQ(levels->SelectLevel(0)->Name(), "A1");
  // One more would overflow a signed int, so the level stays at the maximum.
  levels->IncreaseLevel("B");
  EXPECT_EQ(levels->LevelOf("B"), std::numeric_limits<int>::max());
  ASSERT_NE(levels->GetCurrentLevelData("B"), nullptr);
}

TEST_F(LevelsManagerTest, DamagedSaveIsSetAsideAndDefaultsStay) {
  // Has to exist before Start, since the damaged file is reported while the manager reads it.
  ErrorLog errors;
  // Valid JSON, but a string where a number is expected.
  Put("Levels", R"({"A": "seven"})");
  Put("LevelsSequence", "\"B\"");  // read by itself: the damaged levels do not lose it
  auto levels = Start();
  EXPECT_EQ(levels->SelectedSequenceId(), "B");
  EXPECT_EQ(levels->LevelOf("A"), 1);
  EXPECT_EQ(levels->CurrentLevel(), 1);
  EXPECT_EQ(errors.lines.size(), 1u);
  // The damaged text is kept unchanged under the new name, so the defaults written later do not
  // destroy it.
  EXPECT_EQ(File("Levels.database.damaged"), R"({"A": "seven"})");
  Settle();
  EXPECT_NE(File("Levels.database").value_or("").find("\"A\": 1"), std::string::npos);
}

// The other way round: a damaged sequence falls back to the default and the levels read on their own.
TEST_F(LevelsManagerTest, DamagedSequenceLeavesTheLevelsRead) {
  ErrorLog errors;
  Put("Levels", R"({"A": 4, "B": 2})");
  // The closing quote is missing, so this one is not even valid JSON; the outcome is the same as
  // for a wrong type: one error and a file set aside.
  Put("LevelsSequence", "\"B");
  auto levels = Start();
  EXPECT_EQ(levels->SelectedSequenceId(), "A");
  EXPECT_EQ(levels->CurrentLevel(), 4);
  EXPECT_EQ(levels->LevelOf("B"), 2);
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(File("LevelsSequence.database.damaged"), "\"B");
}

}  // namespace
}  // namespace game::testing
