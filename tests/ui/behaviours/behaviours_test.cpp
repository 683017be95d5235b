/*
 * Drives UI steps through simulated frames and checks when they finish, what an interrupt does and
 * when they may run again. The fixture builds one sequence around a lamp object, so the lamp's
 * active flag shows how far a run has come. A step is initialized, executed, and then either
 * reaches its end or is interrupted; once it counts as executed, a further Execute ends at once
 * until Initialize is called again.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "ui/behaviours/button_state_behaviour.h"
#include "ui/behaviours/complex_behaviour.h"
#include "ui/behaviours/delay_behaviour.h"
#include "ui/behaviours/enable_disable_element_behaviour.h"

namespace {

using game::ComplexBehaviour;
using game::DelayBehaviour;

/// A run of: 0.5 s, enable a lamp, 0.5 s.
class BehavioursTest : public EngineTest {
 protected:
  BehavioursTest() : lamp(world().CreateObject("Lamp")) {
    // The lamp starts dark, so finding it lit proves that the middle step took effect.
    lamp.SetActive(false);
    auto enable = std::make_shared<game::EnableDisableElementBehaviour>();
    enable->EnableElements().emplace_back(&lamp);
    sequence->Steps() = {std::make_shared<DelayBehaviour>(0.5f), enable, std::make_shared<DelayBehaviour>(0.5f)};
    sequence->Initialize(nullptr);
  }
  double Now() { return engine.time.Now(); }
  /// Frames until the task ends; the scaled time at which it did.
  double RunUntilDone(const engine::Async<>& task, double& lampOnAt) {
    // The cap of 600 frames, about 10 s at 60 frames a second, keeps a stuck run from hanging the
    // test; the caller's timing checks then fail instead.
    for (int i = 0; i < 600 && !task.IsDone(); ++i) {
      Frames();
      // A negative value means "not lit yet", so callers pass -1 and the first lit frame is the
      // one kept.
      if (lampOnAt < 0 && lamp.IsActiveSelf()) lampOnAt = Now();
    }
    return Now();
  }

  engine::SceneObject& lamp;
  std::shared_ptr<ComplexBehaviour> sequence = std::make_shared<ComplexBehaviour>();
};

TEST_F(BehavioursTest, StepsAreAwaitedInOrder) {
  const double start = Now();
  auto run = sequence->Execute();
  double lampOnAt = -1;
  const double end = RunUntilDone(run, lampOnAt);
  // The tolerance of 0.04 s covers a little over two frames of 1/60 s.
  EXPECT_NEAR(lampOnAt - start, 0.5, 0.04);
  EXPECT_NEAR(end - start, 1.0, 0.04);
  EXPECT_TRUE(sequence->IsExecuted());
}

TEST_F(BehavioursTest, InterruptJumpsEveryStepToItsEndAndTheRunEndsWithinAFrame) {
  auto run = sequence->Execute();
  Frames(12);  // 0.2 s
  sequence->Interrupt();
  // Checked before another frame runs: the interrupt itself applies the steps still ahead, while
  // the awaiting run needs a frame to notice.
  EXPECT_TRUE(lamp.IsActiveSelf());
  Frames(2);
  EXPECT_TRUE(run.IsDone());
  EXPECT_FALSE(run.IsFaulted());
  EXPECT_TRUE(sequence->IsExecuted());
}

TEST_F(BehavioursTest, AnExecutedSequenceRunsAgainOnlyAfterInitialize) {
  auto first = sequence->Execute();
  double ignored = -1;
  RunUntilDone(first, ignored);
  // Darkened by hand so that a repeated enable step would show up.
  lamp.SetActive(false);
  EXPECT_TRUE(sequence->Execute().IsDone());  // ends at once, doing nothing
  EXPECT_FALSE(lamp.IsActiveSelf());
  sequence->Initialize(nullptr);
  EXPECT_FALSE(sequence->Execute().IsDone());
}

TEST_F(BehavioursTest, ButtonStateStepsRunSideBySide) {
  game::ButtonStateBehaviour state;
  auto a = std::make_shared<DelayBehaviour>(1.0f);
  auto b = std::make_shared<DelayBehaviour>(1.0f);
  state.DefaultSteps() = {a, b};
  EXPECT_TRUE(state.Execute().IsDone());
  // 57 frames are 0.95 s and the next 6 bring it to 1.05 s. Both delays end in that gap, whereas
  // run one after the other they would take 2 s.
  Frames(57);
  EXPECT_FALSE(a->IsExecuted() || b->IsExecuted());
  Frames(6);
  EXPECT_TRUE(a->IsExecuted() && b->IsExecuted());
  EXPECT_FALSE(state.IsExecuted());
}

TEST_F(BehavioursTest, SmallCases) {
  DelayBehaviour never(5.0f);
  never.Interrupt();  // never run: only marked
  EXPECT_TRUE(never.IsExecuted());
  EXPECT_TRUE(never.Execute().IsDone());

  ComplexBehaviour empty;
  EXPECT_TRUE(empty.Execute().IsDone());
}

TEST_F(BehavioursTest, StepFreedWhileItWaitsEndsItsCallerQuietly) {
  auto run = sequence->Execute();
  Frames(3);
  game::testing::ErrorLog log;
  sequence.reset();  // the owner lets go of the steps mid-run
  Frames(3);
  EXPECT_TRUE(run.IsCancelled());
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
