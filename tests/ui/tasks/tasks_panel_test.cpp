#include <gtest/gtest.h>

#include <vector>

#include "economy/inventories/inventories_manager.h"
#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "framework/attributes/engine_attributes.h"
#include "framework/events/events_manager.h"
#include "framework/events/game_events.h"
#include "framework/loading/loading_manager.h"
#include "match/support/booted_game.h"
#include "progression/tasks/tasks_manager.h"
#include "support/configure.h"
#include "ui/elements/button.h"
#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"
#include "ui/offers/offer_containers.h"
#include "ui/tasks/task_views.h"
#include "ui/tasks/tasks_panel.h"

namespace game::testing {
namespace {

TEST(TaskTimerText, ShowsTotalHoursAndStopsAtZero) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {28 * 3600, "28:00:00"},        // whole days count as hours
      {25 * 3600 + 600, "25:10:00"},  //
      {30, "0:00:30"},                // the last half minute of a day
      {3599.9, "0:59:59"},            // a started second is not shown
      {0, "0:00:00"},                 //
      {-330, "0:00:00"},              // the end has passed: the list renews at the next start
      {-2 * 86400.0, "0:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTimeLeft(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

/// The tasks screen of the shipped content over the booted game: three daily tasks (one, three and five wins) with a
/// ladder at 10, 25 and 50 daily experience, the first rung paying 50 stars.
class TasksPanelTest : public BootedGame {
 protected:
  std::string LaunchScene() const override { return "scenes/render_sample"; }
  void SetUp() override {
    BootedGame::SetUp();
    ASSERT_NO_FATAL_FAILURE(WaitForLoads());
    ASSERT_NE(Get<DailyTasksManager>().ActualTasksConfig(), nullptr);
  }
  TaskScreen& Show() {
    auto task = Get<UiManager>().ShowUiElement<TaskScreen>(UiNames::ScreensLayer);
    for (int i = 0; i < 60 && !task.IsDone(); ++i) Frames();
    EXPECT_TRUE(task.IsDone());
    Frames(5);  // the rows arrive
    return *task.Result();
  }
  void Hide(TaskScreen& screen) {
    Get<UiManager>().HideUiElement(screen);
    Frames(3);
  }
  void Win(int times) {
    for (int i = 0; i < times; ++i) Get<EventsManager>().Fire(GameWonEvent{});
  }
  static engine::SceneObject& Part(TaskScreen& screen, const char* path) {
    engine::SceneObject* found = screen.GetSceneObject().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  /// A press on the button that ends over it after `seconds` of unscaled time: with none, a tap.
  void Press(engine::SceneObject& object, double seconds = 0) {
    Button* button = object.GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    button->PointerDown(InputData());
    Frames(static_cast<int>(seconds * 60 + 0.5));
    button->PointerUp(InputData(), true);
  }
  void Click(engine::SceneObject& object) { Press(object); }
  /// The texts of the daily rows, top to bottom.
  static std::vector<std::string> DailyRows(TaskScreen& screen) {
    std::vector<std::string> texts;
    for (const auto& row : Part(screen, "Panel/DailyTab/Rows").Children())
      texts.push_back(row->Find("Text")->GetComponent<engine::Label>()->Text());
    return texts;
  }
  TaskContainer& Row(TaskScreen& screen, size_t i) {
    Task& task = *Get<DailyTasksManager>().ActualTasksConfig()->Tasks()[i];
    TaskContainer* row = Part(screen, "Panel/DailyList").GetComponent<TasksContainer>()->RowOf(task);
    EXPECT_NE(row, nullptr);
    return *row;
  }
  int Stars() { return Get<InventoriesManager>().GetItemAmount("stars"); }
  int Experience() { return Get<InventoriesManager>().GetItemAmount("daily_experience"); }
};

TEST_F(TasksPanelTest, EachSwitchButtonShowsItsTabAndWearsTheUnderline) {
  TaskScreen& screen = Show();
  // The tabs shown, then which buttons wear their selected underline.
  auto shown = [&](TaskScreen& s) {
    return std::vector<bool>{Part(s, "Panel/DailyTab").IsActiveSelf(), Part(s, "Panel/MainTab").IsActiveSelf(),
                             Part(s, "Panel/Tabs/DailyButton/Selected").IsActiveSelf(),
                             Part(s, "Panel/Tabs/MainButton/Selected").IsActiveSelf()};
  };
  const std::vector<bool> daily{true, false, true, false}, main{false, true, false, true};
  EXPECT_EQ(shown(screen), daily);
  Click(Part(screen, "Panel/Tabs/DailyButton"));  // the tab shown: nothing changes
  EXPECT_EQ(shown(screen), daily);
  Click(Part(screen, "Panel/Tabs/MainButton"));
  EXPECT_EQ(shown(screen), main);
  Click(Part(screen, "Panel/Tabs/MainButton"));
  EXPECT_EQ(shown(screen), main);
  Hide(screen);
  TaskScreen& again = Show();
  EXPECT_TRUE(Part(again, "Panel").GetComponent<TabController>()->IsDailyActive());  // a new opening starts daily
  EXPECT_EQ(shown(again), daily);  // the pooled main button loses the underline it had when hidden
  // The panel is as tall as the rows of the tab it shows, once they have arrived.
  const float body = Part(again, "Panel/Body").GetComponent<engine::Rect>()->Size().y;
  EXPECT_FLOAT_EQ(body, Part(again, "Panel/DailyTab/Rows").GetComponent<engine::Rect>()->Size().y);
  EXPECT_GT(body, 3 * 160.0f);
}

TEST_F(TasksPanelTest, GoLeadsFromATaskNotYetDoneToWhereItIsDoneAsOftenAsItIsPressed) {
  Win(1);
  TaskScreen& screen = Show();
  // Only a task that is not done offers its way; the training's task has none and keeps its padlock.
  auto go = [&](TaskContainer& row) -> engine::SceneObject& { return *row.GetSceneObject().Find("GoToButton"); };
  EXPECT_FALSE(go(Row(screen, 0)).IsActiveSelf());  // "Win a duel" is done
  TaskContainer& stars = Row(screen, 3);
  ASSERT_EQ(stars.GetSceneObject().Find("Text")->GetComponent<engine::Label>()->Text(), "Get 150 stars or 2 wins");
  EXPECT_TRUE(go(stars).IsActiveSelf());
  EXPECT_FALSE(stars.GetSceneObject().Find("ClaimButton")->IsActiveSelf());
  Click(Part(screen, "Panel/Tabs/MainButton"));
  Frames(2);
  const auto& mainTasks = Get<MainTasksManager>().ActualTasksConfig()->Tasks();
  TaskContainer* training = Part(screen, "Panel/MainList").GetComponent<TasksContainer>()->RowOf(*mainTasks.back());
  ASSERT_NE(training, nullptr);
  EXPECT_EQ(mainTasks.back()->GoToBehaviour(), nullptr);
  EXPECT_FALSE(go(*training).IsActiveSelf());
  EXPECT_TRUE(training->GetSceneObject().Find("Locked")->IsActiveSelf());
  Click(Part(screen, "Panel/Tabs/DailyButton"));
  Frames(2);

  auto& ui = Get<UiManager>();
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    TaskScreen& shown = press == 0 ? screen : Show();
    Click(go(Row(shown, 3)));
    Frames(60);
    EXPECT_TRUE(ui.ContainsUiElement<ShopScreen>());
    EXPECT_FALSE(ui.ContainsUiElement<TaskScreen>());
    ui.HideAllUiElements<ShopScreen>();
    Frames(60);
  }
}

TEST_F(TasksPanelTest, RowsShowProgressAndStandCompleteFirstClaimedLast) {
  Win(3);
  TaskScreen& screen = Show();
  // Three wins also meet "150 stars or 2 wins"; "2 wins and 300 stars" still lacks the stars.
  EXPECT_EQ(DailyRows(screen), (std::vector<std::string>{"Get 150 stars or 2 wins", "Win three duels", "Win a duel",
                                                         "Win five duels", "2 wins and 300 stars"}));
  auto count = [&](size_t i) {
    return Row(screen, i).GetSceneObject().Find("Progress/Bar/Count")->GetComponent<engine::Label>()->Text();
  };
  auto fill = [&](size_t i) {
    return Row(screen, i).GetSceneObject().Find("Progress/Bar/Fill")->GetComponent<engine::Image>()->FillAmount();
  };
  EXPECT_EQ(count(2), "3/5");
  EXPECT_FLOAT_EQ(fill(2), 0.6f);
  EXPECT_EQ(count(1), "3/3");
  EXPECT_TRUE(Row(screen, 0).GetSceneObject().Find("ClaimButton")->IsActiveSelf());
  EXPECT_FALSE(Row(screen, 2).GetSceneObject().Find("ClaimButton")->IsActiveSelf());
  EXPECT_TRUE(Row(screen, 2).GetSceneObject().Find("Locked")->IsActiveSelf());

  Click(*Row(screen, 0).GetSceneObject().Find("ClaimButton"));
  Frames(2);
  EXPECT_EQ(DailyRows(screen), (std::vector<std::string>{"Get 150 stars or 2 wins", "Win three duels", "Win five duels",
                                                         "2 wins and 300 stars", "Win a duel"}));
  EXPECT_TRUE(Row(screen, 0).GetSceneObject().Find("Done")->IsActiveSelf());
  EXPECT_FALSE(Row(screen, 0).GetSceneObject().Find("ClaimButton")->IsActiveSelf());
}

TEST_F(TasksPanelTest, ExperienceWearsItsOwnIconOnTheRowsAndTheCounters) {
  TaskScreen& screen = Show();
  auto icon = [&](const std::string& item) {
    return Get<ItemsManager>().GetItemData(item)->GetAttribute<StaticsTag, SpriteAttribute>()->Value();
  };
  auto shown = [&](const char* path) { return Part(screen, path).GetComponent<engine::Image>()->Sprite(); };
  const std::string daily = icon("daily_experience");
  EXPECT_NE(daily, icon("stars"));
  EXPECT_EQ(icon("main_experience"), daily);
  EXPECT_EQ(shown("Panel/DailyTab/Header/Experience/Icon"), daily);  // also what flies to it at a claim
  EXPECT_EQ(Row(screen, 0).GetSceneObject().Find("Reward/Icon")->GetComponent<engine::Image>()->Sprite(), daily);
  Click(Part(screen, "Panel/Tabs/MainButton"));
  Frames(2);
  EXPECT_EQ(shown("Panel/MainTab/Header/Experience/Icon"), daily);
}

TEST_F(TasksPanelTest, ButtonsHeldPastTheClickTimeDoNothing) {
  Win(1);
  TaskScreen& screen = Show();
  // A go-to button on the first row, as the rows will have.
  TaskContainer& row = Row(screen, 0);
  row.GetSceneObject().SetActive(false);
  engine::SceneObject& goTo = world().CreateObject("GoTo", &row.GetSceneObject());
  goTo.AddComponent<engine::Rect>();
  goTo.AddComponent<Button>();
  Configure(row, R"({"_goToButton": "GoTo"})", {{"GoTo", goTo.GetComponent<Button>()}});
  row.GetSceneObject().SetActive(true);
  int goes = 0;
  row.OnGoTo.Subscribe(engine::Delegate<void(Task*)>::FromFunction([&goes](Task*) { ++goes; }));
  engine::SceneObject& claim = *row.GetSceneObject().Find("ClaimButton");
  engine::SceneObject& rung = Part(screen, "Panel/DailyTab/Ladder/Rung1/ClaimButton");
  engine::SceneObject& mainTab = Part(screen, "Panel/Tabs/MainButton");
  const int stars = Stars();

  // Held for a second: no claim, no rung, no switch, no go-to.
  Press(claim, 1);
  Frames(2);
  EXPECT_EQ(Experience(), 0);
  Press(goTo, 1);
  EXPECT_EQ(goes, 0);
  Press(mainTab, 1);
  EXPECT_TRUE(Part(screen, "Panel").GetComponent<TabController>()->IsDailyActive());

  // Tapped, each acts.
  Press(claim, 0.4);
  Frames(2);
  EXPECT_EQ(Experience(), 10);
  ASSERT_TRUE(rung.IsActiveSelf());
  Press(rung, 1);
  Frames(2);
  EXPECT_EQ(Stars(), stars);
  Press(rung);
  Frames(2);
  EXPECT_EQ(Stars(), stars + 50);
  Press(goTo);
  EXPECT_EQ(goes, 1);
  Press(mainTab);
  EXPECT_FALSE(Part(screen, "Panel").GetComponent<TabController>()->IsDailyActive());
}

TEST_F(TasksPanelTest, ARungReachedByAClaimIsGrantedOnceHoweverOftenItIsPressedOrThePanelOpened) {
  Win(1);
  TaskScreen& screen = Show();
  const int stars = Stars();
  TaskReward& first = *Get<DailyTasksManager>().ActualTasksConfig()->DailyTasksRewards().begin()->second;
  engine::SceneObject& rungButton = Part(screen, "Panel/DailyTab/Ladder/Rung1/ClaimButton");
  EXPECT_FALSE(rungButton.IsActiveSelf());
  Click(rungButton);  // not reached yet: nothing
  EXPECT_FALSE(first.IsCompleted());

  for (int i = 0; i < 2; ++i) {  // a second press of the row's claim is refused
    Click(*Row(screen, 0).GetSceneObject().Find("ClaimButton"));
    Frames(2);
  }
  EXPECT_EQ(Experience(), 10);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_FALSE(first.IsClaimed());
  EXPECT_TRUE(rungButton.IsActiveSelf());
  EXPECT_EQ(Part(screen, "Panel/DailyTab/Ladder/Rung1/Threshold").GetComponent<engine::Label>()->Text(), "10");
  EXPECT_FLOAT_EQ(Part(screen, "Panel/DailyTab/Ladder/Progress/Fill").GetComponent<engine::Image>()->FillAmount(),
                  0.2f);
  EXPECT_EQ(Stars(), stars);  // the rung waits for its own claim

  for (int opening = 0; opening < 3; ++opening) {
    Hide(screen);
    TaskScreen& again = Show();
    Click(Part(again, "Panel/DailyTab/Ladder/Rung1/ClaimButton"));
    Click(Part(again, "Panel/DailyTab/Ladder/Rung1/ClaimButton"));
    Frames(2);
    EXPECT_EQ(Stars(), stars + 50) << opening;
  }
  EXPECT_TRUE(first.IsClaimed());
  EXPECT_TRUE(Part(screen, "Panel/DailyTab/Ladder/Rung1/Card/Tick").IsActiveSelf());
  EXPECT_FALSE(Part(screen, "Panel/DailyTab/Ladder/Rung1/ClaimButton").IsActiveSelf());
  EXPECT_EQ(Experience(), 10);
}

}  // namespace
}  // namespace game::testing
