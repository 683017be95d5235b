/*
 * Runs the steps that close a match, and the general steps that show or hide a UI element, inside
 * the booted game, then compares star balance, log lines and screens. Steps get their managers
 * from the same resolver the game uses, so what they change can be read back through those
 * managers. Where an amount matters, the level is selected first, because rewards and losses are
 * derived from it. Showing and hiding play out over frames, so the tests let frames pass before
 * they read a count or expect a screen to be gone.
 */
#include "match/flow/result_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/inventories/inventories_manager.h"
#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "framework/loading/loading_manager.h"
#include "match/flow/gameplay_steps.h"
#include "match/support/booted_game.h"
#include "progression/levels/levels_manager.h"
#include "support/configure.h"
#include "ui/elements/ui_manager.h"
#include "ui/hud/gameplay_screen.h"
#include "ui/results/result_screens.h"

namespace game {
namespace {

/// The result steps on the shipped game: a level reward of 100 stars, a quarter more per level, a loss of 0.55 of it.
class ResultStepsTest : public testing::BootedGame {
 protected:
  void SetUp() override {
    BootedGame::SetUp();
    ASSERT_NO_FATAL_FAILURE(WaitForLoads());
    // Installed after the boot's loads have finished, so `reports` holds nothing logged while
    // booting. The sink captures `this`, which is why TearDown must put the previous one back
    // before the fixture is destroyed.
    _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Info && text.starts_with("Level ")) reports.emplace_back(text);
    });
  }
  void TearDown() override { engine::Log::SetSink(_previous); }

  // Injects managers but sets no serialized fields; a step that reads such fields has to be
  // configured by the test before it runs.
  template <typename T>
  std::shared_ptr<T> Make() {
    auto step = std::make_shared<T>();
    resolver().Inject(*step);
    return step;
  }
  /// Runs a list's steps in order, as the controller's finish run does.
  void Run(const std::vector<std::shared_ptr<IGameplayBehaviour>>& steps) {
    // A step gets up to 60 frames to finish before the next one starts. A failed ASSERT leaves
    // just this helper, not the calling test, whose own checks still run.
    for (auto& step : steps) {
      auto run = step->Execute(nullptr);
      for (int i = 0; i < 60 && !run.IsDone(); ++i) Frames();
      ASSERT_TRUE(run.IsDone());
      EXPECT_TRUE(run.Result());
    }
  }
  /// The count a result screen shows once its appearance has played.
  std::string Shown(ResultScreen& screen) {
    Frames(300);
    return screen.GetSceneObject().Find("Reward/Count")->GetComponent<engine::Label>()->Text();
  }
  int Stars() { return Get<InventoriesManager>().GetItemAmount("stars"); }
  // Adds the difference, which is negative when more is held than wanted: going from 104 stars to
  // 0 adds -104.
  void SetStars(int amount) { Get<InventoriesManager>().AddItem("stars", amount - Stars()); }
  template <typename T>
  T* Screen() {
    return Get<UiManager>().GetUiElement<T>();
  }

  std::vector<std::string> reports;

 private:
  engine::Log::Sink _previous;
};

TEST_F(ResultStepsTest, WinRaisesTheLevelThenShowsReportsAndGrantsTheRewardOfTheLevelWon) {
  Get<LevelsManager>().SelectLevel(4);
  // The level is raised to 5 before the screen step runs, so the report and the reward must still
  // come from level 4. With level 5 the reward would be (0.25 x 4 + 1) x 100 = 200.
  Run({Make<IncreaseLevelBehaviour>(), Make<LoadWinScreenBehaviour>()});
  EXPECT_EQ(Get<LevelsManager>().CurrentLevel(), 5);
  EXPECT_EQ(Stars(), 175);  // (0.25 x 3 + 1) x 100, the reward of level 4
  EXPECT_EQ(reports, (std::vector<std::string>{"Level 4 finished, result True"}));
  ASSERT_NE(Screen<WinScreen>(), nullptr);
  EXPECT_EQ(Shown(*Screen<WinScreen>()), "+175");
}

TEST_F(ResultStepsTest, LossTakesTheLossAmountButNeverMoreThanHeld) {
  // The loss is capped by the balance: 12 held is below 96, so all 12 go; 200 held leaves 200 - 96
  // = 104; with nothing held nothing is taken.
  struct Case {
    int held, shown, left;
  };
  // Level 4 loses floor(175 x 0.55) = 96 stars.
  for (const Case& c : {Case{12, 12, 0}, Case{200, 96, 104}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.held);
    // Every pass logs its own line, so the one from the pass before has to go for the exact
    // comparison below.
    reports.clear();
    Get<LevelsManager>().SelectLevel(4);
    SetStars(c.held);
    auto step = Make<LoadLoseScreenBehaviour>();
    Run({step});
    EXPECT_EQ(Stars(), c.left);
    EXPECT_EQ(reports, (std::vector<std::string>{"Level 4 finished, result False"}));
    ASSERT_NE(Screen<LoseScreen>(), nullptr);
    // A loss of zero is shown as a plain "0", without the minus sign.
    EXPECT_EQ(Shown(*Screen<LoseScreen>()), c.shown ? "-" + std::to_string(c.shown) : "0");
    step->Release();
    Frames(60);
    EXPECT_EQ(Screen<LoseScreen>(), nullptr);  // released, the screen is hidden
  }
}

TEST_F(ResultStepsTest, TutorialWinShowsTheCurrentLevelsRewardAndTouchesNothing) {
  Get<LevelsManager>().SelectLevel(2);
  // Level 2 pays (0.25 x 1 + 1) x 100 = 125. No level-raising step comes before this one, so the
  // reward is that of the current level, not of the one below.
  Run({Make<LoadWinTutorialScreenBehaviour>()});
  EXPECT_EQ(Stars(), 0);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(Get<LevelsManager>().CurrentLevel(), 2);
  ASSERT_NE(Screen<WinTutorialScreen>(), nullptr);
  EXPECT_EQ(Shown(*Screen<WinTutorialScreen>()), "125") << "what a duel pays, without the plus of a gain";
}

TEST_F(ResultStepsTest, ReleasingAScreenStepThatNeverRanDoesNothing) {
  // The step object is gone once this statement ends, yet its screen stays: hiding takes a Release
  // call, not the step's destruction.
  Run({Make<LoadWinTutorialScreenBehaviour>()});
  Make<LoadWinScreenBehaviour>()->Release();
  Frames(60);
  EXPECT_NE(Screen<WinTutorialScreen>(), nullptr);
}

TEST_F(ResultStepsTest, UiStepsShowAndHideByTypeAndTheHudStepNeedsItsFighters) {
  auto load = Make<gameplay::LoadUIElementBehaviour>();
  testing::Configure(*load, R"({"_type": "LoseScreen", "_layer": 5})");
  load->Release();  // before any run: nothing to hide
  Run({load});
  EXPECT_NE(Screen<LoseScreen>(), nullptr);
  load->Release();
  Frames(60);
  EXPECT_EQ(Screen<LoseScreen>(), nullptr);

  // The screen is shown by one step and hidden by another that knows just its type name, so the
  // two need no shared state.
  Run({Make<LoadWinTutorialScreenBehaviour>()});
  auto hide = Make<gameplay::HideUIElementBehaviour>();
  testing::Configure(*hide, R"({"_type": "WinTutorialScreen"})");
  Run({hide});
  Frames(60);
  EXPECT_EQ(Screen<WinTutorialScreen>(), nullptr);

  // Left unconfigured on purpose, so it has no fighters. The failure is kept in the finished run
  // and thrown when Result is read, not out of Execute.
  auto hud = Make<gameplay::LoadGameplayScreenBehaviour>();
  auto run = hud->Execute(nullptr);
  ASSERT_TRUE(run.IsDone());
  EXPECT_THROW(run.Result(), std::runtime_error);
  EXPECT_EQ(Get<UiManager>().GetUiElement<GameplayScreen>(), nullptr);  // failed before showing anything
}

}  // namespace
}  // namespace game
