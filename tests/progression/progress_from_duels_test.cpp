/*
 * Plays one progression story from won duels to quests, rewards and leagues, then repeats the
 * start over the same save data. The test only fires win events. Everything else follows through
 * the managers: a win completes a quest, its reward adds gems and a token, the gems open a league
 * and the token activates the next quest. Run() and Stop() mark the two sessions, and the progress
 * asserted after the second Run() has to come from disk.
 */
#include <gtest/gtest.h>

#include "framework/events/game_events.h"
#include "progression/leagues/leagues.h"
#include "progression/progression_fixture.h"
#include "progression/quests/quests.h"

namespace game::testing {
namespace {

/// Quests and leagues together, as the game runs them: a first win completes a quest whose reward pays the league
/// points that open the second league and registers the token that opens the next quest.
class ProgressFromDuelsTest : public ProgressionTest {
 protected:
  // One win completes "first", which pays 100 gems and the token. The gems are the league point
  // item and match silver's price of 100 exactly; the token activates "second", which then needs
  // three wins of its own and pays nothing.
  ProgressFromDuelsTest() {
    folder.WriteContent("tokens/first_done", R"({"$type": "Token", "_id": "first_done"})");
    folder.WriteContent("configs/tokens", R"({"$type": "TokensConfig", "_tokensDatabaseKey": "Tokens",
      "_tokens": ["tokens/first_done"]})");
    folder.WriteContent("quests/first", R"({"$type": "QuestData", "_attributes": [{"Key": {"$type": "StaticsTag"},
      "Value": [{"$type": "IdAttribute", "_value": "first"},
        {"$type": "ActivateConditionAttribute", "_value": {"$type": "VoidCondition"}},
        {"$type": "CompleteConditionAttribute", "_value": {"$type": "WinsCountCondition", "_satisfyingValue": 1}},
        {"$type": "RewardAttribute", "_value": {"$type": "ComplexReward", "_rewards": [
          {"$type": "ItemReward", "_itemId": "gems", "_amount": 100},
          {"$type": "TokenReward", "_tokenId": "first_done"}]}}]}]})");
    folder.WriteContent("quests/second", R"({"$type": "QuestData", "_attributes": [{"Key": {"$type": "StaticsTag"},
      "Value": [{"$type": "IdAttribute", "_value": "second"},
        {"$type": "ActivateConditionAttribute",
         "_value": {"$type": "ContainTokenCondition", "_tokenId": "first_done", "_satisfyingValue": 1}},
        {"$type": "CompleteConditionAttribute", "_value": {"$type": "WinsCountCondition", "_satisfyingValue": 3}}]}]})");
    folder.WriteContent("configs/quests", R"({"$type": "QuestsConfig", "_questsDatabaseKey": "Quests",
      "_questDatas": ["quests/first", "quests/second"]})");
    folder.WriteContent("leagues/bronze", R"({"$type": "LeagueData", "_attributes": [], "_id": "bronze"})");
    folder.WriteContent("leagues/silver",
                        R"({"$type": "LeagueData", "_attributes": [], "_id": "silver", "_pointsToUnlock": 100})");
    folder.WriteContent("configs/leagues", R"({"$type": "LeaguesConfig", "_databaseKey": "Leagues",
      "_leaguePointItemId": "gems", "_leaguesDatas": ["leagues/bronze", "leagues/silver"]})");
  }
  // Used for the first start and for the restart. The two extra frames give work that waits for
  // the first frames time to finish before a test looks at any state.
  void Run() {
    StartWith({R"({"$type": "LeaguesManagerInstaller", "_leaguesConfig": "configs/leagues"})",
               R"({"$type": "QuestsManagerInstaller", "_questsConfig": "configs/quests"})"});
    Frames(2);
  }
  QuestsManager& quests() { return *container->Get<QuestsManager>(); }
  LeaguesManager& leagues() { return *container->Get<LeaguesManager>(); }
  // Reads how many wins the second quest has counted so far. The reference cast throws if the goal
  // is not a counting condition, so a changed config fails loudly here.
  int32_t SecondCount() {
    auto goal = quests().GetQuest("second")->GetAttribute<StaticsTag, CompleteConditionAttribute>();
    return dynamic_cast<ValueCondition&>(*goal->Value()).GetCurrentValue();
  }
};

TEST_F(ProgressFromDuelsTest, AWonDuelAdvancesTheQuestChainAndTheLeaguesAcrossARestart) {
  Run();
  EXPECT_FALSE(leagues().GetLeagueInfo("silver")->IsUnlocked());
  // This win completes the first quest and thereby activates the second, but the second does not
  // count it: after the next win its count reads 1, not 2.
  events().Fire(GameWonEvent{});
  Settle();
  EXPECT_TRUE(quests().GetQuest("first")->IsCompleted());
  EXPECT_TRUE(quests().GetQuest("second")->IsActivated());
  EXPECT_EQ(inventories().GetItemAmount("gems"), 100);
  EXPECT_TRUE(leagues().GetLeagueInfo("silver")->IsUnlocked());
  events().Fire(GameWonEvent{});
  EXPECT_EQ(SecondCount(), 1);
  // Spent points do not lock the league again, here or after the restart, since the unlock was saved as it happened.
  inventories().AddItem("gems", -100);

  gameManager().OnApplicationQuit.Raise();  // counted quest progress is written as the game quits
  Stop();
  // A new container over the same data folder. References taken from the first run are no longer
  // valid, which is why the accessors look the managers up each time.
  Run();
  EXPECT_TRUE(quests().GetQuest("first")->IsCompleted());
  EXPECT_TRUE(quests().GetQuest("second")->IsActivated());
  EXPECT_EQ(SecondCount(), 1);
  EXPECT_TRUE(leagues().GetLeagueInfo("silver")->IsUnlocked());
  // The test never selects a league itself, and after the restart silver is still the selected
  // one, although the gems are back at 0.
  EXPECT_EQ(leagues().SelectedLeagueId(), "silver");
  // One win was restored from the save, so these two bring the count to the required 3. Had it
  // been lost, the quest would stop at 2.
  events().Fire(GameWonEvent{});
  events().Fire(GameWonEvent{});
  EXPECT_TRUE(quests().GetQuest("second")->IsCompleted());
  EXPECT_EQ(inventories().GetItemAmount("gems"), 0);  // the first quest paid once
}

}  // namespace
}  // namespace game::testing
