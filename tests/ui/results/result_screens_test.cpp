/*
 * Steps the win screen through its appearance frame by frame and samples the count, caption,
 * confetti and claim button at chosen moments. The set-up only shows the screen; each test calls
 * Initialize itself, which supplies the amount. The moments lie close to the boundaries listed on
 * the fixture, so changing a duration can break these tests. The last test follows a claim through
 * the menu load.
 */
#include "ui/results/result_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas_particles.h"
#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/loading/loading_manager.h"
#include "match/support/booted_game.h"
#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"

namespace game {
namespace {

/// The shipped win screen: its appearance takes 0.2 s of backdrop, 0.9 s of header, then 0.5 + 0.4 s before the
/// count of 0.6 s, then 0.9 s of button.
class ResultScreenTest : public testing::BootedGame {
 protected:
  void SetUp() override {
    BootedGame::SetUp();
    ASSERT_NO_FATAL_FAILURE(WaitForLoads());
    auto task = Get<UiManager>().ShowUiElement<WinScreen>(UiNames::ScreensLayer);
    for (int i = 0; i < 60 && !task.IsDone(); ++i) Frames();
    ASSERT_NE(task.Result(), nullptr);
    screen = task.Result();
  }
  std::string Count() { return Find("Reward/Count").GetComponent<engine::Label>()->Text(); }
  bool CaptionShown() { return Find("Reward/Caption").IsActiveInHierarchy(); }
  /// Paper bits in the air, of any of the confetti's colours.
  bool ConfettiFlies() {
    bool alive = false;
    Find("Confetti").Visit([&](engine::SceneObject& o) {
      if (auto* p = o.GetComponent<engine::CanvasParticles>()) alive = alive || p->IsAlive();
    });
    return alive;
  }
  float ButtonScale() { return Find("Claim").GetTransform().LocalScale().x; }
  engine::SceneObject& Find(const char* path) { return *screen->GetSceneObject().Find(path); }
  // Counts 60 frames to a second. Adding a half rounds to the nearest frame, so 0.45 s gives 27
  // even if the float product falls just short.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  WinScreen* screen = nullptr;
};

TEST_F(ResultScreenTest, CountsUpAfterTheHeaderAndThenShowsTheCaption) {
  screen->Initialize(25);
  EXPECT_EQ(Count(), "0");
  EXPECT_EQ(ButtonScale(), 0);
  // The count runs from 2.0 s (0.2 + 0.9 + 0.5 + 0.4) to 2.6 s. The samples fall at 1.9 s, 2.2 s
  // and 2.65 s: before, during and after it.
  Seconds(1.9f);
  EXPECT_EQ(Count(), "0");
  EXPECT_FALSE(CaptionShown());
  EXPECT_FALSE(ConfettiFlies());
  Seconds(0.3f);
  EXPECT_TRUE(ConfettiFlies()) << "all three colours burst as the count starts";
  const std::string midway = Count();
  EXPECT_NE(midway, "0");
  EXPECT_NE(midway, "+25");
  Seconds(0.45f);
  EXPECT_EQ(Count(), "+25");
  EXPECT_TRUE(CaptionShown());
  Seconds(1);
  EXPECT_NEAR(ButtonScale(), 1, 0.07);  // grown, and breathing
}

TEST_F(ResultScreenTest, NothingToCountLeavesZeroAndGrowsTheButtonSooner) {
  screen->Initialize(0);
  // With something to count, the button would not start growing before 2.6 s.
  Seconds(2.1f);
  EXPECT_EQ(Count(), "0");
  EXPECT_FALSE(CaptionShown());
  EXPECT_FALSE(ConfettiFlies());
  EXPECT_NEAR(ButtonScale(), 1, 0.07);  // grown, and breathing
}

TEST_F(ResultScreenTest, TheLastCountRoundsHalvesToEven) {
  // Rounding halves up would turn 2.5 into 3, and cutting off the fraction would turn 3.5 into 3.
  for (auto [amount, shown] : {std::pair{2.5f, "+2"}, {3.5f, "+4"}, {7.4f, "+7"}}) {
    screen->Initialize(amount);
    Seconds(3.6f);
    EXPECT_EQ(Count(), shown) << amount;
  }
}

TEST_F(ResultScreenTest, TwoQuickClaimsStartOneMenuLoad) {
  std::vector<std::string> warnings;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::Info) warnings.emplace_back(text);
  });
  screen->Initialize(10);
  screen->OnClaimHandler();
  screen->OnClaimHandler();
  EXPECT_TRUE(screen->IsLoading());
  for (int i = 0; i < 600 && screen->IsLoading(); ++i) Frames();
  // The sink holds a reference to the local list, so it must be replaced before the test returns.
  engine::Log::SetSink(previous);
  EXPECT_FALSE(screen->IsLoading());
  // The message is evaluated only on failure, so front() is not reached with an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(Get<UiManager>().GetUiElement<WinScreen>(), nullptr);
}

}  // namespace
}  // namespace game
