/*
 * Follows quests from activation to completion and through their save files. Three quests are
 * configured: the first pays a token that activates the second, and the third has no goal. Run()
 * starts a container and records announcements in one list, and Stop() followed by Run() is a
 * restart over the same data. Progress is kept in the quest save and in a separate stages file,
 * and the tests damage or remove one of them to see what the other preserves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/events/game_events.h"
#include "progression/progression_fixture.h"
#include "progression/quests/quests.h"

namespace game::testing {
namespace {

// Builds quest content from JSON fragments. An empty fragment leaves its attribute out altogether,
// which is how a quest without a goal or reward is made. Fragments are pasted in as they are, so
// they must be valid JSON; the id attribute always comes first, so the others can begin with a
// comma.
std::string QuestJson(const std::string& id, const std::string& activate, const std::string& complete,
                      const std::string& reward) {
  std::string statics = R"({"$type": "IdAttribute", "_value": ")" + id + R"("})";
  if (!activate.empty()) statics += R"(, {"$type": "ActivateConditionAttribute", "_value": )" + activate + "}";
  if (!complete.empty()) statics += R"(, {"$type": "CompleteConditionAttribute", "_value": )" + complete + "}";
  if (!reward.empty()) statics += R"(, {"$type": "RewardAttribute", "_value": )" + reward + "}";
  return R"({"$type": "QuestData", "_attributes": [{"Key": {"$type": "StaticsTag"}, "Value": [)" + statics + "]}]}";
}

class QuestsTest : public ProgressionTest {
 protected:
  // "first" is active from the start and completes on one "key" token. "second" waits for the
  // token that "first" pays, then needs one win and pays 5 gems.
  QuestsTest() {
    folder.WriteContent("tokens/first_done", R"({"$type": "Token", "_id": "first_done"})");
    folder.WriteContent("configs/tokens", R"({"$type": "TokensConfig", "_tokensDatabaseKey": "Tokens",
      "_tokens": ["tokens/key", "tokens/first_done"]})");
    folder.WriteContent("quests/first",
                        QuestJson("first", R"({"$type": "VoidCondition"})",
                                  R"({"$type": "ObtainTokenCondition", "_tokenId": "key", "_satisfyingValue": 1})",
                                  R"({"$type": "TokenReward", "_tokenId": "first_done"})"));
    folder.WriteContent(
        "quests/second",
        QuestJson("second", R"({"$type": "ContainTokenCondition", "_tokenId": "first_done", "_satisfyingValue": 1})",
                  R"({"$type": "WinsCountCondition", "_satisfyingValue": 1})",
                  R"({"$type": "ItemReward", "_itemId": "gems", "_amount": 5})"));
    folder.WriteContent("quests/endless", QuestJson("endless", R"({"$type": "VoidCondition"})", "", ""));
    folder.WriteContent("configs/quests", R"({"$type": "QuestsConfig", "_questsDatabaseKey": "Quests",
      "_questDatas": ["quests/first", "quests/second", "quests/endless"]})");
  }

  void Run(const std::string& config = "configs/quests") {
    StartWith({R"({"$type": "QuestsManagerInstaller", "_questsConfig": ")" + config + R"("})"});
    // Listening begins after the container is built, so quests activated during the build, such as
    // "first", do not appear in the list.
    Listen(quests().OnQuestActivated, [this](std::string id) { announced.push_back("activated " + id); });
    Listen(quests().OnQuestCompleted, [this](std::string id) { announced.push_back("completed " + id); });
  }
  QuestsManager& quests() { return *container->Get<QuestsManager>(); }

  // Lives as long as the fixture and so carries over from one run to the next. Tests clear it
  // before a restart to see the new run's announcements alone.
  std::vector<std::string> announced;
};

TEST_F(QuestsTest, QuestsChainThroughTokensAndResumeFromTheirSave) {
  Run();
  EXPECT_TRUE(quests().GetQuest("first")->IsActivated());
  EXPECT_FALSE(quests().GetQuest("second")->IsActivated());
  tokens().RegisterToken("key", 1);
  Frames(1);
  EXPECT_TRUE(quests().GetQuest("first")->IsCompleted());
  EXPECT_TRUE(quests().GetQuest("second")->IsActivated());
  // The reward of the first activates the second before the first's completion is announced.
  EXPECT_EQ(announced, (std::vector<std::string>{"activated second", "completed first"}));

  Stop();
  announced.clear();
  Run();
  Frames(1);
  // Restored quests must not be announced again, or listeners would react a second time to old
  // progress.
  EXPECT_TRUE(announced.empty());
  EXPECT_TRUE(quests().GetQuest("first")->IsCompleted());
  EXPECT_TRUE(quests().GetQuest("second")->IsActivated());
  events().Fire(GameWonEvent{});
  Settle();
  EXPECT_EQ(announced, (std::vector<std::string>{"completed second"}));
  EXPECT_EQ(inventories().GetItemAmount("gems"), 5);
  // Without a completion condition a quest never completes.
  EXPECT_TRUE(quests().GetQuest("endless")->IsActivated());
  EXPECT_FALSE(quests().GetQuest("endless")->IsCompleted());
  const auto text = File("Quests.database");
  ASSERT_TRUE(text);
  // The save names quests by this type string, so it has to stay the same for existing saves to
  // load.
  EXPECT_NE(text->find("\"Implementations.Quests.Quest, Game\""), std::string::npos) << *text;
}

TEST_F(QuestsTest, ADamagedQuestsSavePaysNoCompletedQuestAgain) {
  Run();
  // No frame is stepped between these calls and the check, so the token has to complete "first"
  // and activate "second" at once for the win to count.
  tokens().RegisterToken("key", 1);
  events().Fire(GameWonEvent{});
  ASSERT_TRUE(quests().GetQuest("second")->IsCompleted());
  EXPECT_EQ(inventories().GetItemAmount("gems"), 5);
  Stop();
  // A save from before the stages were kept gets them at the next start.
  std::filesystem::remove(dataDir / "QuestsStages.database");
  // This run finds the quest save but no stages file. It has to write the stages from the loaded
  // quests, because the next run will have nothing else to go by.
  Run();
  Stop();
  ASSERT_TRUE(File("QuestsStages.database"));

  // Cut off in the middle of an object, so the text cannot be parsed. The stages file is left
  // intact and still knows that both quests were completed.
  std::ofstream(dataDir / "Quests.database") << R"({"$type": "Game.OrderedMap, Game", "first": {)";
  announced.clear();
  Run();
  // What completed both quests the first time happens again.
  events().Fire(GameWonEvent{});
  tokens().RegisterToken("key", 1);
  Settle();
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Quests.database.damaged"));
  EXPECT_TRUE(quests().GetQuest("first")->IsCompleted());
  EXPECT_TRUE(quests().GetQuest("second")->IsCompleted());
  EXPECT_TRUE(announced.empty());
  // Still 5 and not 10: the win met the goal of "second" again but paid nothing. The token amount
  // below shows the same for the reward of "first".
  EXPECT_EQ(inventories().GetItemAmount("gems"), 5);
  EXPECT_EQ(tokens().GetTokenAmount("first_done"), 1);
}

TEST_F(QuestsTest, UnconfiguredQuestsAreDroppedFromTheSave) {
  Run();
  Stop();
  // Uses the same database key as before, so this config reads the save that still holds all three
  // quests.
  folder.WriteContent("configs/later", R"({"$type": "QuestsConfig", "_questsDatabaseKey": "Quests",
      "_questDatas": ["quests/second"]})");
  Run("configs/later");
  EXPECT_EQ(quests().GetQuest("first"), nullptr);
  Settle();
  // Meets the activation condition of "second", since "first" no longer exists to pay this token.
  // That gives the manager a change to save.
  tokens().RegisterToken("first_done", 1);
  Settle();
  const auto text = File("Quests.database");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find("\"first\""), std::string::npos) << *text;
  EXPECT_NE(text->find("\"second\""), std::string::npos);
}

TEST_F(QuestsTest, CountedProgressIsWrittenAtOnceOnPause) {
  folder.WriteContent("quests/wins", QuestJson("wins", R"({"$type": "VoidCondition"})",
                                               R"({"$type": "WinsCountCondition", "_satisfyingValue": 3})", ""));
  folder.WriteContent("configs/wins", R"({"$type": "QuestsConfig", "_questsDatabaseKey": "Quests",
      "_questDatas": ["quests/wins"]})");
  Run("configs/wins");
  // Lets the writes queued during start-up finish, so that the count found below can come only
  // from the pause.
  Settle();
  // One win of the three needed: the count changes but the quest does not complete, so no stage
  // change can cause the save.
  events().Fire(GameWonEvent{});
  gameManager().OnApplicationPause.Raise();
  Step(1);  // one frame: the queued write's delay has not passed, so only an immediate write lands
  const auto text = File("Quests.database");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"_currentValue\": 1"), std::string::npos) << *text;
}

}  // namespace
}  // namespace game::testing
