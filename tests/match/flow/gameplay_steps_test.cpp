#include "match/flow/gameplay_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "support/configure.h"
#include "support/engine_test.h"

namespace game::gameplay {
namespace {

class GameplayStepsTest : public EngineTest {
 protected:
  std::shared_ptr<SlowMotionBehaviour> Step(float timeScale, float duration) {
    auto step = std::make_shared<SlowMotionBehaviour>();
    testing::Configure(*step, fmt::format(R"({{"_timeScale": {}, "_duration": {}}})", timeScale, duration));
    return step;
  }
  float Scale() { return engine.time.TimeScale(); }
  /// Runs frames of 1/60 s until `seconds` of unscaled time have passed since the test began.
  void Until(float seconds) {
    while (elapsed + 1e-4f < seconds) {
      Frames();
      elapsed += 1.0f / 60;
    }
  }
  float elapsed = 0;
};

TEST_F(GameplayStepsTest, RampsInStepsOf20MillisecondsHoldsAndPutsTheScaleBack) {
  auto step = Step(0.2f, 2);
  auto run = step->Execute(nullptr);
  EXPECT_FLOAT_EQ(Scale(), 1);  // the ramp's first step is the starting scale
  std::vector<float> seen{Scale()};
  while (Scale() > 0.2f && elapsed < 2) {
    Until(elapsed + 1.0f / 60);
    if (Scale() != seen.back()) seen.push_back(Scale());
  }
  const float rampEnd = elapsed;
  // 25 steps of 0.02 s below 0.5 s, then the target; each wait of 20 ms spans two frames of 1/60 s, so the ramp
  // takes longer than 0.5 s of real time.
  EXPECT_EQ(seen.size(), 26u);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i], seen[i - 1]);
  EXPECT_NEAR(rampEnd, 25 * 2 / 60.0f, 0.05f);
  Until(rampEnd + 1.45f);
  EXPECT_FLOAT_EQ(Scale(), 0.2f);
  EXPECT_FALSE(run.IsDone());
  Until(rampEnd + 1.55f);
  EXPECT_TRUE(run.IsDone());
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(GameplayStepsTest, CancelDuringTheRampJumpsToTheTargetAndStillHolds) {
  engine::CancelSource source;
  auto step = Step(0.5f, 2);
  auto run = step->Execute(&source);
  Until(0.2f);
  EXPECT_GT(Scale(), 0.5f);
  source.Cancel();
  Until(0.25f);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  Until(0.2f + 1.45f);  // the hold of 1.5 s begins at the end of the ramp's current step
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  Until(0.2f + 1.6f);
  EXPECT_TRUE(run.IsDone());
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(GameplayStepsTest, TwoRunsNeverOverlapSoTheScaleComesBackToTheFirstOnesStart) {
  auto first = Step(0.2f, 1);
  auto second = Step(0.5f, 1);
  auto a = first->Execute(nullptr);
  Until(0.5f);
  auto b = second->Execute(nullptr);  // starts while the first holds at 0.2
  Until(1.3f);
  EXPECT_TRUE(a.IsDone());
  EXPECT_FALSE(b.IsDone());
  Until(2.7f);
  EXPECT_TRUE(b.IsDone());
  EXPECT_FLOAT_EQ(Scale(), 1);  // not the 0.2 that an overlapping run would have saved
}

TEST_F(GameplayStepsTest, ScaleComesBackWhenTheStepGoesWithItsLevel) {
  auto step = Step(0.3f, 1);
  step->Execute(nullptr);
  Until(0.4f);
  step.reset();  // the controller and its lists are gone
  EXPECT_LT(Scale(), 1);
  Until(1.2f);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(GameplayStepsTest, DelayWithEqualRandomBoundsWaitsExactlyThatLong) {
  DelayBehaviour delay;
  testing::Configure(delay, R"({"_randomDelay": true, "_minDelay": 0.5, "_maxDelay": 0.5})");
  engine.time.SetTimeScale(0.25f);  // unscaled: slow motion does not stretch it
  auto run = delay.Execute(nullptr);
  Until(0.48f);
  EXPECT_FALSE(run.IsDone());
  Until(0.52f);
  EXPECT_TRUE(run.IsDone());
}

}  // namespace
}  // namespace game::gameplay
