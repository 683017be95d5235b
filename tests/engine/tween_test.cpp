/*
 * Checks easing curves and the life of tweens: running to the end, being killed, losing their
 * target and ignoring the time scale. The fixture tests start a tween on a transform, advance the
 * world by frames of 1/60 s, then read the transform back. Two of them also start a coroutine that
 * waits on the tween and must resume however it ends.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

using Tweening = EngineTest;

// The tween is taken by value, so it lives in the coroutine's frame across the wait. The flag is
// the caller's and must outlive the coroutine.
engine::Async<> AwaitTween(engine::Tween t, bool* resumed) {
  co_await t;
  *resumed = true;
}

TEST(Ease, EndsAreFixedAndBackOvershoots) {
  for (auto e : {engine::Ease::Linear, engine::Ease::OutQuad, engine::Ease::InOutSine, engine::Ease::OutBack,
                 engine::Ease::OutBounce, engine::Ease::OutElastic}) {
    EXPECT_FLOAT_EQ(engine::Evaluate(e, 0), 0);
    EXPECT_FLOAT_EQ(engine::Evaluate(e, 1), 1);
  }
  // 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_FLOAT_EQ(engine::Evaluate(engine::Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_GT(engine::Evaluate(engine::Ease::OutBack, 0.7f), 1.0f);
}

TEST_F(Tweening, MovesOverItsDurationAndResumesItsAwaiter) {
  auto& o = world().CreateObject("T");
  bool resumed = false;
  // Linear, so half the time is half the way: x = 3 after 15 of 30 frames. One frame moves 0.2, so
  // the 0.05 tolerance catches a frame too many or too few.
  auto tween = engine::MoveTo(o.GetTransform(), {6, 0, 0}, 0.5f).SetEase(engine::Ease::Linear);
  AwaitTween(tween, &resumed);
  Frames(15);  // 0.25 s
  EXPECT_NEAR(o.GetTransform().Position().x, 3.0f, 0.05f);
  Frames(20);
  EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 6.0f);
  EXPECT_TRUE(resumed);
}

TEST_F(Tweening, KilledByTargetOrByItsTargetsDestructionAndAwaitersStillResume) {
  auto& a = world().CreateObject("A");
  auto& b = world().CreateObject("B");
  bool resumedA = false, resumedB = false;
  AwaitTween(engine::ScaleTo(a.GetTransform(), glm::vec3(2), 1.0f), &resumedA);
  AwaitTween(engine::ScaleTo(b.GetTransform(), glm::vec3(2), 1.0f), &resumedB);
  Frames(2);
  engine::KillTweens(&a.GetTransform(), true);  // jumps to its end
  world().Destroy(b);
  Frames(3);
  EXPECT_FLOAT_EQ(a.GetTransform().LocalScale().x, 2.0f);
  EXPECT_TRUE(resumedA);
  EXPECT_TRUE(resumedB);
  // Only five of the 60 frames have run, so neither tween could have finished by itself.
  EXPECT_EQ(engine.tweens().Count(), 0u);
}

TEST_F(Tweening, UnscaledTweensIgnoreTheTimeScaleAndPunchesComeBack) {
  auto& o = world().CreateObject("T");
  engine.time.SetTimeScale(0);
  // At time scale 0 only unscaled time moves it; 35 frames are 0.58 s, past its 0.5 s.
  auto punch = engine::PunchScale(o.GetTransform(), glm::vec3(0.35f), 0.5f, 5, 1).SetUnscaled();
  Frames(10);
  EXPECT_NE(o.GetTransform().LocalScale().x, 1.0f);
  Frames(25);
  EXPECT_FALSE(punch.IsActive());
  EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.0f, 1e-5f);
}

}  // namespace
