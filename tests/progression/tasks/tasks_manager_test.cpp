/*
 * Covers daily and main task lists from the first copy of their config to renewal and recovery,
 * plus the date texts they are saved with. The configs are templates: on the first run each
 * manager makes its own list from one, stamps it with the start time, and from then on loads and
 * saves that list. Game events advance the conditions, claiming pays rewards, and a restart
 * decides by the clock whether the stored list is kept or renewed. The clock is the fixture's
 * `now`, so a test moves time by changing that field between runs.
 */
#include <gtest/gtest.h>

#include "economy/offers/offers_manager.h"
#include "framework/events/game_events.h"
#include "progression/playtime/playtime_manager.h"
#include "progression/progression_fixture.h"
#include "progression/tasks/tasks_manager.h"
#include "progression/tokens/tokens_manager.h"
#include "ui/behaviours/delay_behaviour.h"

namespace game::testing {
namespace {

class TasksManagerTest : public ProgressionTest {
 protected:
  TasksManagerTest() {
    // Experience is counted in stars, and reaching 250 pays 5 gems. The first task pays 10 stars
    // for one win. The second has an appearance condition that reads false, so it never enters a
    // list. The third stays closed until the task before it is done, which has to mean the first
    // one once the second is left out.
    folder.WriteContent("configs/daily", R"({"$type": "TasksConfig", "_expId": "stars", "_isRepeatable": true,
      "_resetTimer": "1.00:00:00",
      "_dailyTasksRewards": {"250": {"$type": "TaskReward", "_reward": {"$type": "ItemReward", "_itemId": "gems",
                                                                        "_amount": 5}}},
      "_tasks": [
        {"$type": "Task", "_taskText": "Win a duel",
         "_completeCondition": {"$type": "WinsCountCondition", "_satisfyingValue": 1},
         "_goToBehaviour": {"$type": "Implementations.UI.Behaviours.DelayBehaviour", "_delay": 0.5},
         "_reward": {"$type": "ItemReward", "_itemId": "stars", "_amount": 10}},
        {"$type": "Task", "_taskText": "Never shown", "_appearanceCondition": {"$type": "EqualCondition", "_satisfyingValue": 1},
         "_completeCondition": {"$type": "VoidCondition"}},
        {"$type": "Task", "_taskText": "Then gain gems", "_isDependentOnPrevious": true,
         "_completeCondition": {"$type": "GetItemsCountCondition", "_itemID": "gems", "_satisfyingValue": 3},
         "_reward": {"$type": "ItemReward", "_itemId": "stars", "_amount": 20}}]})");
    // Has no "_isRepeatable", unlike the daily list, so this one is not renewed when its day runs
    // out.
    folder.WriteContent("configs/main", R"({"$type": "TasksConfig", "_expId": "gems", "_resetTimer": "1.00:00:00",
      "_dailyTasksRewards": {"10": {"$type": "TaskReward", "_reward": {"$type": "ItemReward", "_itemId": "stars",
                                                                       "_amount": 1}}},
      "_tasks": [{"$type": "Task", "_taskText": "Win twice",
                  "_completeCondition": {"$type": "WinsCountCondition", "_satisfyingValue": 2},
                  "_reward": {"$type": "ItemReward", "_itemId": "gems", "_amount": 1}}]})");
    folder.WriteContent("configs/offers", R"({"$type": "OffersConfig", "_offersDatabaseKey": "Offers"})");
    // The calendar calls this each time it needs the date, so assigning `now` takes effect at
    // once.
    engine.calendar.SetSource([this] { return now.ticks; });
  }

  /// The managers built; their lists are made one frame later, in `Run`.
  void Build() {
    StartWith({R"({"$type": "OffersManagerInstaller", "_config": "configs/offers"})",
               R"({"$type": "PlaytimeManagerInstaller"})",
               R"({"$type": "TasksManagerInstaller", "_dailyTasksConfig": "configs/daily",
                  "_mainTasksConfig": "configs/main"})"});
  }
  // The second step matters: right after Build() the lists do not exist yet, and reading
  // ActualTasksConfig() then would be too early.
  void Run() {
    Build();
    Frames(2);
  }
  // Stop comes before the clock changes, so the old run finishes and saves under its own time and
  // only the new run sees the later one.
  void Restart(DateTime at) {
    Stop();
    now = at;
    Run();
  }

  DailyTasksManager& daily() { return *container->Get<DailyTasksManager>(); }
  MainTasksManager& main() { return *container->Get<MainTasksManager>(); }
  // Reads the start stamp of the running list, which a renewal replaces. Comparing it before and
  // after a restart tells a kept list from a new one.
  DateTime DailyStart() { return daily().ActualTasksConfig()->StartDateTime(); }

  // The milliseconds are not zero, so the tests also show that they survive saving and renewal.
  DateTime now = DateTime::FromParts(2024, 5, 1, 14, 23, 5, 123);
};

TEST_F(TasksManagerTest, FirstRunCopiesTheListsAndEmptiesExperience) {
  folder.WriteContent("configs/database", R"({"$type": "DatabaseConfig", "_providingDelay": 0.1})");
  std::filesystem::create_directories(dataDir);
  // A count well above zero, so the check for 0 further down shows that creating the daily list
  // resets the playtime.
  std::ofstream(dataDir / "Playtime.database") << "500";
  // Build() and not Run(), because the listener below has to be in place before the frame that
  // creates the lists and makes the payment.
  Build();
  // The experience goes through the offers: a price of all that is held, paid before the list is saved.
  std::vector<std::string> paid;
  Listen(container->Get<OffersManager>()->OnPurchased, [&](std::shared_ptr<IPrice> price) {
    auto* item = dynamic_cast<ItemPrice*>(price.get());
    paid.push_back(item ? item->ItemId() + " " + std::to_string(item->Amount()) : "other");
  });
  Frames(2);
  ASSERT_TRUE(daily().IsValidated());
  // The reference is good until the next Stop(), which destroys the manager holding the list.
  TasksConfig& list = *daily().ActualTasksConfig();
  EXPECT_NE(&list, container->Get<TasksConfig>());  // the container's task list is the daily asset itself
  ASSERT_EQ(list.Tasks().size(), 2u);               // the task whose appearance condition reads false is left out
  EXPECT_EQ(list.Tasks()[1]->TaskText(), "Then gain gems");
  EXPECT_EQ(list.StartDateTime(), now);
  EXPECT_EQ(inventories().GetItemAmount("stars"), 0);
  EXPECT_EQ(paid, (std::vector<std::string>{"stars 100"}));  // gems were never held: that payment fails
  EXPECT_EQ(container->Get<PlaytimeManager>()->SecondsPlayed(), 0);
  Settle();
  const auto text = File("DailyTasks.database");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find(R"("250": {)"), std::string::npos) << *text;
  EXPECT_NE(text->find(R"("_resetTimer": "1.00:00:00")"), std::string::npos);
  EXPECT_NE(text->find(R"("_startDateTime": "2024-05-01T14:23:05.1230000")"), std::string::npos);
  EXPECT_TRUE(File("MainTasks.database"));
}

// Appearance conditions are read armed, so a count or a negation decides as its data says: each renewed list holds
// the task of a player without the token, or that of one with it.
TEST_F(TasksManagerTest, AppearanceConditionsAreReadInitialized) {
  // Replaces the fixture's daily config, so it has to be written before Run() loads it.
  folder.WriteContent("configs/daily", R"({"$type": "TasksConfig", "_expId": "stars", "_isRepeatable": true,
    "_resetTimer": "1.00:00:00",
    "_dailyTasksRewards": {"10": {"$type": "TaskReward", "_reward": {"$type": "ItemReward", "_itemId": "gems",
                                                                     "_amount": 1}}},
    "_tasks": [
      {"$type": "Task", "_taskText": "Always", "_appearanceCondition": {"$type": "EqualCondition"},
       "_completeCondition": {"$type": "VoidCondition"}},
      {"$type": "Task", "_taskText": "Without the key",
       "_appearanceCondition": {"$type": "NotCondition", "_condition":
         {"$type": "ContainTokenCondition", "_tokenId": "key", "_satisfyingValue": 1}},
       "_completeCondition": {"$type": "VoidCondition"}},
      {"$type": "Task", "_taskText": "With the key",
       "_appearanceCondition": {"$type": "ContainTokenCondition", "_tokenId": "key", "_satisfyingValue": 1},
       "_completeCondition": {"$type": "VoidCondition"}}]})");
  // Looks the manager up on each call, so the same lambda still works after Restart() has replaced
  // the container.
  const auto texts = [this] {
    std::vector<std::string> out;
    for (const auto& task : daily().ActualTasksConfig()->Tasks()) out.push_back(task->TaskText());
    return out;
  };
  Run();
  EXPECT_EQ(texts(), (std::vector<std::string>{"Always", "Without the key"}));
  // Registered after the list was made, so it does not change today's tasks. It is saved and
  // decides the conditions when the next list is made.
  container->Get<TokensManager>()->RegisterToken("key", 1);
  Restart(DateTime::FromParts(2024, 5, 2, 16, 0));  // a day later: a new list
  EXPECT_EQ(texts(), (std::vector<std::string>{"Always", "With the key"}));
}

TEST_F(TasksManagerTest, TasksAreClaimedSavedAndRestored) {
  Run();
  // Position 1 in the list is the third task of the config, because the hidden one was skipped.
  // Both references become invalid at the restart, so the restored tasks are fetched again below.
  Task& win = *daily().ActualTasksConfig()->Tasks()[0];
  Task& gems = *daily().ActualTasksConfig()->Tasks()[1];
  // Refused because no duel has been won yet. The second claim further down is refused because the
  // reward has already been taken.
  EXPECT_FALSE(daily().TryClaimTask(win));
  EXPECT_FALSE(gems.IsAccessible());
  int satisfied = 0;
  Listen(daily().OnTaskSatisfied, [&](Task*) { ++satisfied; });
  events().Fire(GameWonEvent{});
  EXPECT_EQ(satisfied, 1);
  EXPECT_TRUE(daily().TryClaimTask(win));
  EXPECT_FALSE(daily().TryClaimTask(win));
  EXPECT_TRUE(gems.IsAccessible());
  // Two of the three gems needed. The condition could start counting only now that the first task
  // is claimed and this one is open.
  inventories().AddItem("gems", 2);
  Settle();
  EXPECT_EQ(inventories().GetItemAmount("stars"), 10);  // the reward, granted once

  // The same evening, less than a day after the list began, so the saved list is loaded and not
  // renewed.
  Restart(DateTime::FromParts(2024, 5, 1, 20, 0));
  Task& restoredWin = *daily().ActualTasksConfig()->Tasks()[0];
  Task& restoredGems = *daily().ActualTasksConfig()->Tasks()[1];
  EXPECT_TRUE(restoredWin.IsClaimed());
  EXPECT_TRUE(restoredWin.IsComplete());
  EXPECT_TRUE(restoredGems.IsAccessible());
  auto& count = dynamic_cast<ValueCondition&>(*restoredGems.CompleteCondition());
  EXPECT_EQ(count.GetCurrentValue(), 2);
  // The restored count of 2 plus 1 reaches 3. A count that restarted at zero would leave the task
  // open.
  inventories().AddItem("gems", 1);
  EXPECT_TRUE(restoredGems.IsComplete());
}

TEST_F(TasksManagerTest, AGoToStepRunsAfreshEachTimeAndIsSavedInItsPlace) {
  Run();
  Task& win = *daily().ActualTasksConfig()->Tasks()[0];
  Task& gems = *daily().ActualTasksConfig()->Tasks()[1];
  // A freshly made list points at the template's own step object instead of copying it. A restored
  // list has its own, as the end of this test shows.
  EXPECT_EQ(win.GoToBehaviour(), container->Get<TasksConfig>()->Tasks()[0]->GoToBehaviour());  // shared
  std::vector<std::string> executed;
  Listen(win.OnGoToExecuted, [&](Task* task) { executed.push_back(task->TaskText()); });
  Listen(gems.OnGoToExecuted, [&](Task* task) { executed.push_back(task->TaskText()); });
  // The step's half second, then the announcement; a second press runs the step again.
  for (int press = 1; press <= 2; ++press) {
    win.ExecuteGoTo();
    // 24 frames are 0.4 s, still inside the half second, so the count has not moved. The next 12
    // bring it to 0.6 s and the announcement has come.
    Frames(24);
    EXPECT_EQ(executed.size(), static_cast<size_t>(press - 1));
    Frames(12);
    EXPECT_EQ(executed.size(), static_cast<size_t>(press));
  }
  gems.ExecuteGoTo();  // no step: announced at once
  EXPECT_EQ(executed, (std::vector<std::string>{"Win a duel", "Win a duel", "Then gain gems"}));

  Settle();
  const auto text = File("DailyTasks.database");
  ASSERT_TRUE(text);
  // The search for "_reward" starts at the goal, because the list's experience rewards contain a
  // member of the same name that could be found first.
  const size_t goal = text->find(R"("_completeCondition")"), step = text->find(R"("_goToBehaviour")"),
               reward = text->find(R"("_reward")", goal);
  EXPECT_LT(goal, step);
  EXPECT_LT(step, reward);
  EXPECT_NE(text->find(R"("$type": "Implementations.UI.Behaviours.DelayBehaviour, Game")", step), std::string::npos);
  // A task without a step is written with an explicit null, not left out.
  EXPECT_NE(text->find(R"("_goToBehaviour": null)"), std::string::npos) << *text;
  Restart(now);
  auto* restored = dynamic_cast<DelayBehaviour*>(daily().ActualTasksConfig()->Tasks()[0]->GoToBehaviour().get());
  ASSERT_NE(restored, nullptr);
  // The step read from the save is a separate object, so running it does not touch the template's.
  EXPECT_NE(restored, container->Get<TasksConfig>()->Tasks()[0]->GoToBehaviour().get());
}

TEST_F(TasksManagerTest, AListSavedWithoutGoToStepsLoadsAndTakesTheTemplatesSteps) {
  Run();
  events().Fire(GameWonEvent{});
  // Stop() settles the queued writes first, so the file read next contains the win.
  Stop();
  // The saved form of before: no "_goToBehaviour" member anywhere.
  auto json = engine::Json::parse(*File("DailyTasks.database"));
  // The saved array sits under "$values", next to its type name, so the tasks have to be reached
  // through that member.
  for (auto& task : json["_tasks"]["$values"]) task.erase("_goToBehaviour");
  std::ofstream(dataDir / "DailyTasks.database") << json.dump(2);
  ErrorLog errors;
  Run();
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_FALSE(std::filesystem::exists(dataDir / "DailyTasks.database.damaged"));
  const auto& tasks = daily().ActualTasksConfig()->Tasks();
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_TRUE(tasks[0]->IsComplete());  // restored, not renewed
  // The missing step is taken from the template task itself, giving the same object that a new
  // list would share.
  EXPECT_EQ(tasks[0]->GoToBehaviour(), container->Get<TasksConfig>()->Tasks()[0]->GoToBehaviour());
  // This is the config's third task, which has no step. Matching by position would have looked at
  // the hidden second task instead.
  EXPECT_EQ(tasks[1]->GoToBehaviour(), nullptr);
}

TEST_F(TasksManagerTest, DailyListRenewsAfterExactlyOneDayAtTheFirstClockTime) {
  Run();
  const DateTime first = DailyStart();
  events().Fire(GameWonEvent{});

  // About 23 hours and 37 minutes after the start: the list is kept with its progress and its old
  // start time.
  Restart(DateTime::FromParts(2024, 5, 2, 14, 0));  // less than a day later
  EXPECT_EQ(DailyStart(), first);
  EXPECT_TRUE(daily().ActualTasksConfig()->Tasks()[0]->IsComplete());

  Restart(DateTime::FromParts(2024, 5, 2, 16, 0));
  // The new start keeps the clock time of the first one, not the 16:00 of the restart, so the hour
  // of renewal does not drift with when the player happens to open the game.
  EXPECT_EQ(DailyStart(), DateTime::FromParts(2024, 5, 2, 14, 23, 5, 123));
  EXPECT_FALSE(daily().ActualTasksConfig()->Tasks()[0]->IsComplete());

  Restart(DateTime::FromParts(2024, 5, 4, 9, 0));
  // More than a day was skipped, and the start moves straight to the current date with the old
  // clock time. At 9:00 that moment is still to come, so code that subtracts the start from the
  // clock can get a negative span.
  EXPECT_EQ(DailyStart(), DateTime::FromParts(2024, 5, 4, 14, 23, 5, 123));  // ahead of the clock

  // The main list is not repeatable: expired, it keeps its progress.
  EXPECT_EQ(
      dynamic_cast<ValueCondition&>(*main().ActualTasksConfig()->Tasks()[0]->CompleteCondition()).GetCurrentValue(), 1);
}

TEST_F(TasksManagerTest, AnUnusableStoredListIsSetAsideForAFreshOneStartingNow) {
  // Three kinds of unusable: text that is not JSON, a list holding a null task, and a task without
  // a completion condition. The last two parse well, so they have to be caught by checking the
  // loaded list.
  const std::vector<std::string> stored = {
      "not json",
      R"({"$type": "Implementations.Tasks.TasksConfig, Game", "_tasks": [null],
          "_startDateTime": "2024-04-01T08:00:00.0000000"})",
      R"({"$type": "Implementations.Tasks.TasksConfig, Game",
          "_tasks": [{"$type": "Implementations.Tasks.Task, Game", "_taskText": "No goal"}],
          "_startDateTime": "2024-04-01T08:00:00.0000000"})",
  };
  for (const std::string& text : stored) {
    SCOPED_TRACE(text);
    // Wipes the whole data folder, so playtime, inventories and the damaged copy of the previous
    // case cannot influence this one.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "DailyTasks.database") << text;
    ErrorLog errors;
    Run();
    ASSERT_TRUE(daily().IsValidated());
    // The stored start of 08:00 on an earlier date is ignored. A renewal would have kept its clock
    // time; a replacement starts at the present moment.
    EXPECT_EQ(DailyStart(), now);
    ASSERT_EQ(daily().ActualTasksConfig()->Tasks().size(), 2u);
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "DailyTasks.database.damaged"));
    Stop();
  }
}

TEST_F(TasksManagerTest, CountsInsideACompositeGoalAreSaved) {
  // The counters sit inside an AndCondition, so a change in one of them has to reach the list
  // through its parent before anything is saved.
  folder.WriteContent("configs/main", R"({"$type": "TasksConfig", "_expId": "gems", "_resetTimer": "1.00:00:00",
      "_dailyTasksRewards": {"10": {"$type": "TaskReward", "_reward": {"$type": "ItemReward", "_itemId": "stars",
                                                                       "_amount": 1}}},
      "_tasks": [{"$type": "Task", "_taskText": "Win twice and gain gems",
                  "_completeCondition": {"$type": "AndCondition", "_conditions": [
                    {"$type": "WinsCountCondition", "_satisfyingValue": 2},
                    {"$type": "GetItemsCountCondition", "_itemID": "gems", "_satisfyingValue": 3}]}}]})");
  Run();
  // Writes from creating the list land here, so the win fired next needs a save of its own.
  Settle();
  events().Fire(GameWonEvent{});
  Settle();
  // Nothing else saves the list, so the win must be on disk before the restart.
  const auto text = File("MainTasks.database");
  ASSERT_TRUE(text);
  Restart(now);
  // The casts go by reference and throw when the restored goal has another type, so a composite
  // that lost its structure in the save fails here.
  auto& goal = dynamic_cast<ListCondition&>(*main().ActualTasksConfig()->Tasks()[0]->CompleteCondition());
  EXPECT_EQ(dynamic_cast<ValueCondition&>(*goal.Conditions()[0]).GetCurrentValue(), 1) << *text;
}

TEST(DateTimeTest, TextForms) {
  DateTime empty;
  EXPECT_EQ(empty.ToText(), "0001-01-01T00:00:00.0000000");
  DateTime read;
  // The text carries a +02:00 offset, yet the result is 14:23 as written: the offset is accepted
  // but not applied.
  ASSERT_TRUE(DateTime::Parse("2024-05-01T14:23:05.123+02:00", read));
  EXPECT_EQ(read, DateTime::FromParts(2024, 5, 1, 14, 23, 5, 123));
  EXPECT_FALSE(DateTime::Parse("2024-13-01T00:00:00", read));
  TimeSpan span;
  ASSERT_TRUE(TimeSpan::Parse("1.00:00:00", span));
  EXPECT_EQ(span, TimeSpan::FromDays(1));
  // 90.5 seconds carry over into one minute and 30.5 seconds, and the fraction is always padded to
  // seven digits.
  EXPECT_EQ(TimeSpan::FromSeconds(90.5).ToText(), "00:01:30.5000000");
  // Two parts are not enough for a span: hours, minutes and seconds are all required, so "1:00" is
  // refused rather than read as hours or minutes.
  EXPECT_FALSE(TimeSpan::Parse("1:00", span));
}

}  // namespace
}  // namespace game::testing
