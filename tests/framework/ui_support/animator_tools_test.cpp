#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/ui_support/animator_events_listener.h"
#include "framework/ui_support/animator_tools.h"
#include "support/engine_test.h"

namespace {

using game::AnimatorTools;

/// An animator whose controller has the float "Blend", 0.25 by default.
class AnimatorToolsTest : public EngineTest {
 protected:
  AnimatorToolsTest() : EngineTest(TestContent("engine/animation/content")) {
    auto& o = world().CreateObject("Fighter");
    animator = &o.AddComponent<engine::Animator>();
    animator->SetController(&engine.catalogue().LoadNow<engine::AnimatorController>("animators/test"));
    animator->SetEnabled(false);  // stepped by nobody, so only the ramps write
  }
  /// Seconds of 1/60 s frames until the ramp ends, at most 10 s; -1 when it did not.
  double SecondsUntilDone(const engine::Async<>& ramp) {
    for (int frame = 0; frame <= 600; ++frame) {
      if (ramp.IsDone()) return frame / 60.0;
      Frames();
    }
    return -1;
  }

  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorToolsTest, ARampTakesTimeInProportionToTheChange) {
  struct Case {
    float from, to, time;
    double seconds;
  };
  const Case cases[] = {
      {0, 1, 0.5f, 0.5},   // a change of 1 takes `time`
      {0, 0.25f, 2, 0.5},  // a quarter of 2 s
      {1, -1, 0.25f, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " over " << c.time);
    animator->SetFloat("Blend", c.from);
    auto ramp = AnimatorTools::SettingFloat(*animator, "Blend", c.to, c.time, {});
    EXPECT_NEAR(SecondsUntilDone(ramp), c.seconds, 2.0 / 60);
    EXPECT_EQ(animator->GetFloat("Blend"), c.to);
  }
}

TEST_F(AnimatorToolsTest, ARampStepsEachFrameWithScaledTime) {
  animator->SetFloat("Blend", 0);
  engine.time.SetTimeScale(0.5f);
  auto ramp = AnimatorTools::SettingFloat(*animator, engine::Animator::StringToHash("Blend"), 1, 1, {});
  std::vector<float> values;
  for (int i = 0; i < 3; ++i) {
    Frames();
    values.push_back(animator->GetFloat("Blend"));
  }
  // Each frame moves by the frame's scaled time: 1/120 a frame.
  for (size_t i = 1; i < values.size(); ++i) EXPECT_NEAR(values[i] - values[i - 1], 1.0f / 120, 1e-5f);
  EXPECT_FALSE(ramp.IsDone());
}

TEST_F(AnimatorToolsTest, AZeroTimeLandsInOneStepAndAReachedTargetWritesNothing) {
  animator->SetFloat("Blend", 0.1f);
  Frames();  // so that the frame time is not 0
  auto jump = AnimatorTools::SettingFloat(*animator, "Blend", 0.9f, 0, {});
  EXPECT_EQ(animator->GetFloat("Blend"), 0.9f);
  Frames();
  EXPECT_TRUE(jump.IsDone());

  // Already there: ends at once, so a value written meanwhile is left alone.
  auto still = AnimatorTools::SettingFloat(*animator, "Blend", 0.9f, 1, {});
  EXPECT_TRUE(still.IsDone());
}

TEST_F(AnimatorToolsTest, ACancelledRampEndsQuietlyWhereItIs) {
  animator->SetFloat("Blend", 0);
  engine::CancelSource cancel;
  auto ramp = AnimatorTools::SettingFloat(*animator, "Blend", 1, 1, cancel.Token());
  Frames(10);
  cancel.Cancel();
  Frames();
  const float reached = animator->GetFloat("Blend");
  Frames(5);
  EXPECT_TRUE(ramp.IsDone());
  EXPECT_FALSE(ramp.IsCancelled());
  EXPECT_EQ(animator->GetFloat("Blend"), reached);
  EXPECT_GT(reached, 0.1f);
  EXPECT_LT(reached, 0.3f);
}

TEST(AnimatorToolsMovement, SpeedsMapOntoWalkingAndRunningHalves) {
  struct Case {
    float walking, running, speed, expected;
  };
  const Case cases[] = {{2, 4, 3, 0.875f}, {2, 4, 2, 0.5f}, {2, 4, 1, 0.25f}, {2, 4, 4, 1}, {2, 4, 5, 1}, {2, 4, 0, 0}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(AnimatorTools::GetAnimatorMovementParam(c.walking, c.running, c.speed), c.expected) << c.speed;
}

class MovementDirection : public EngineTest {
 protected:
  glm::vec3 Direction(float facingDegrees, glm::vec3 direction) {
    auto& o = world().CreateObject("Fighter");
    o.GetTransform().SetRotation(glm::angleAxis(glm::radians(facingDegrees), glm::vec3(0, 1, 0)));
    return AnimatorTools::GetAnimatorMovementDirection(o.GetTransform(), direction);
  }
};

TEST_F(MovementDirection, TurnsIntoTheFacingFlattensNormalisesAndRounds) {
  struct Case {
    float facing;  // degrees about y; 90 faces world right
    glm::vec3 direction, expected;
  };
  const Case cases[] = {
      {0, {0, 0, 1}, {0, 0, 1}},
      {0, {3, 5, 4}, {0.6f, 0, 0.8f}},      // the height is dropped before normalising
      {0, {1, 0, 2}, {0.447f, 0, 0.894f}},  // 0.44721, 0.89443 to 3 places
      {90, {0, 0, 1}, {-1, 0, 0}},          // facing right, the sign follows forward x
      {-90, {0, 0, 1}, {1, 0, 0}},
      {180, {1, 0, 0}, {-1, 0, 0}},
      {30, {0, 0, 1}, {-0.5f, 0, 0.866f}},
      {0, {0, 7, 0}, {0, 0, 0}},                  // straight up: nothing on the ground
      {0, {0.000001f, 0, 0.000001f}, {0, 0, 0}},  // too short to have a direction
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.facing << " (" << c.direction.x << ", " << c.direction.y << ", "
                                    << c.direction.z << ")");
    const glm::vec3 got = Direction(c.facing, c.direction);
    EXPECT_FLOAT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, 0);
    EXPECT_FLOAT_EQ(got.z, c.expected.z);
  }
}

TEST_F(MovementDirection, RoundsHalvesToEven) {
  // (0.0625, 0.998) normalised keeps x 0.0625 to float precision: a tie at 3 places goes to 0.062.
  const float z = std::sqrt(1 - 0.0625f * 0.0625f);
  const glm::vec3 got = Direction(0, {0.0625f, 0, z});
  EXPECT_FLOAT_EQ(got.x, 0.062f);
}

TEST_F(AnimatorToolsTest, TheListenerRelaysReceiveEventCallsOnly) {
  auto& listener = animator->GetSceneObject().AddComponent<game::AnimatorEventsListener>();
  std::vector<std::string> seen;
  listener.OnEvent.Subscribe(engine::Event<const engine::AnimationEvent&>::Handler::FromFunction(
      [&](const engine::AnimationEvent& e) { seen.push_back("event " + e.StringParameter()); }));
  listener.OnEventReceived.Subscribe(
      engine::Event<std::string>::Handler::FromFunction([&](std::string text) { seen.push_back("text " + text); }));
  engine::AnimationEvent shot, empty, other;
  shot._functionName = empty._functionName = "ReceiveEvent";
  shot._stringParameter = "Shot";
  other._functionName = "Footstep";
  other._stringParameter = "Left";
  for (const auto* e : {&shot, &other, &empty}) listener.ReceiveAnimationEvent(*e);
  EXPECT_EQ(seen, (std::vector<std::string>{"event Shot", "text Shot", "event ", "text "}));
}

}  // namespace
