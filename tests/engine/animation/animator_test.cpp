#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/look_at_constraint.h"
#include "engine/content/catalogue.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace test_animation {

std::vector<std::string>* gHooks = nullptr;

/// Notes each hook it gets, with its state's label.
class Recording final : public engine::StateBehaviour {
  DESCRIBED(Recording);

 public:
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s, int) override { Note("enter", s); }
  void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& s, int) override { Note("update", s); }
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& s, int) override { Note("exit", s); }

 private:
  void Note(const char* hook, const engine::AnimatorStateInfo& s) {
    EXPECT_TRUE(s.IsName(_label));
    if (gHooks) gHooks->push_back(std::string(hook) + " " + _label);
  }
  std::string _label;
};

/// Takes a clip's calls on the animated object.
class Listener final : public engine::Component, public engine::IAnimationEventReceiver {
  DESCRIBED(Listener);

 public:
  void ReceiveAnimationEvent(const engine::AnimationEvent& e) override {
    calls.push_back(e.FunctionName() + ":" + e.StringParameter() + ":" + std::to_string(e.IntParameter()));
  }
  std::vector<std::string> calls;
};

}  // namespace test_animation

DESCRIBE(test_animation::Recording, engine::StateBehaviour, FIELD(_label));
DESCRIBE(test_animation::Listener, engine::Component);

namespace test_animation {
namespace {

using engine::Animator;
using engine::AnimatorController;

constexpr float kTolerance = 1e-4f;

float AngleBetween(glm::quat a, glm::quat b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() : EngineTest(TestContent("engine/animation/content")) { gHooks = &hooks; }
  ~AnimationTest() override { gHooks = nullptr; }

  /// An animated object "Fighter" with the bone "Root/Bone" below it.
  Animator& Make(const std::string& controller) {
    auto& o = world().CreateObject("Fighter");
    o.SetActive(false);
    auto& root = world().CreateObject("Root", &o);
    bone = &world().CreateObject("Bone", &root).GetTransform();
    listener = &o.AddComponent<Listener>();
    auto& a = o.AddComponent<Animator>();
    a.SetController(&engine.catalogue().LoadNow<AnimatorController>(controller));
    o.SetActive(true);
    return a;
  }
  float X() const { return bone->LocalPosition().x; }

  engine::Transform* bone = nullptr;
  Listener* listener = nullptr;
  std::vector<std::string> hooks;
};

TEST_F(AnimationTest, KeysInterpolateAndLoopingClipsWrapFromTheLastKeyToTheFirst) {
  const auto& clip = engine.catalogue().LoadNow<engine::AnimationClip>("clips/turn");
  const engine::BoneTrack& track = clip.Bones().front();
  struct Case {
    float time;
    float degrees;
    float x;
  };
  for (const Case& c :
       {Case{0, 0, 0}, Case{0.25f, 45, 0.5f}, Case{0.5f, 90, 1}, Case{0.75f, 45, 0.5f}, Case{0.9f, 18, 0.2f}}) {
    SCOPED_TRACE(c.time);
    const glm::quat expected = glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, 1, 0));
    EXPECT_LT(AngleBetween(*track.SampleRotation(c.time, 1, true), expected), 0.01f);
    EXPECT_NEAR(track.SamplePosition(c.time, 1, true)->x, c.x, kTolerance);
  }
  // Without looping the last key holds; a curve without keys gives nothing.
  EXPECT_NEAR(track.SamplePosition(0.75f, 1, false)->x, 1, kTolerance);
  EXPECT_FALSE(track.SampleScale(0.5f, 1, true).has_value());

  const auto& ease = engine.catalogue().LoadNow<engine::AnimationClip>("clips/ease").Bones().front();
  EXPECT_NEAR(ease.SamplePosition(0.25f, 1, false)->x, 0.15625f, kTolerance);  // eased: 3u^2 - 2u^3
  EXPECT_NEAR(ease.SamplePosition(0.5f, 1, false)->x, 0.5f, kTolerance);
}

TEST_F(AnimationTest, BlendTreeMixesTheTwoNeighboursOfItsParameter) {
  Animator& a = Make("animators/test");
  a.Play("Tree");
  struct Case {
    float blend;
    float x;
  };
  // Children at 0, 1 and 2 put the bone at 0, 2 and 10; outside the thresholds the nearest plays alone.
  for (const Case& c : {Case{-1, 0}, Case{0.25f, 0.5f}, Case{1, 2}, Case{1.5f, 6}, Case{5, 10}}) {
    SCOPED_TRACE(c.blend);
    a.SetFloat("Blend", c.blend);
    a.Update(0.01f);
    EXPECT_NEAR(X(), c.x, kTolerance);
  }
  // The tree's length follows its weights: children of 1 s and 2 s, half and half.
  a.SetFloat("Blend", 0.5f);
  EXPECT_NEAR(a.GetCurrentStateInfo(0).length, 1.5f, kTolerance);
}

TEST_F(AnimationTest, TransitionFiresOnItsTriggerCrossFadesAndConsumesTheTrigger) {
  Animator& a = Make("animators/test");
  a.Update(0.1f);
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Left"));
  EXPECT_FALSE(a.IsInTransition(0));

  a.SetTrigger("Go");
  EXPECT_TRUE(a.GetBool("Go"));
  a.Update(0.1f);
  EXPECT_FALSE(a.GetBool("Go"));  // consumed by the transition it started
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Left"));
  EXPECT_TRUE(a.GetNextStateInfo(0).IsName("Right"));
  EXPECT_NEAR(X(), 0, kTolerance);

  a.Update(0.25f);  // half of the 0.5 s fade from 0 to 2
  EXPECT_NEAR(X(), 1, kTolerance);
  a.Update(0.25f);
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Right"));
  EXPECT_NEAR(X(), 2, kTolerance);

  // A trigger that no transition tests stays set until it is reset.
  a.SetTrigger("Go");
  a.Update(0.1f);
  EXPECT_TRUE(a.GetBool("Go"));
  a.ResetTrigger("Go");
  EXPECT_FALSE(a.GetBool("Go"));
}

TEST_F(AnimationTest, ConditionsAndExitTimeGateTransitions) {
  Animator& a = Make("animators/test");
  a.Play("Right");
  a.SetBool("Back", true);
  a.SetFloat("Rate", 2);  // the 2 s clip plays at double speed
  a.Update(0.5f);
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Right"));
  EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 0.5f, kTolerance);
  a.Update(0.5f);  // exit time reached and the bool holds: a cut, without fade
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Left"));

  a.SetInteger("Level", 1);
  a.Update(0.1f);
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Left"));
  a.SetInteger("Level", 2);
  a.Update(0.1f);
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Far"));
}

TEST_F(AnimationTest, StateBehavioursGetEnterUpdateAndExit) {
  Animator& a = Make("animators/test");
  EXPECT_EQ(a.GetBehaviours<Recording>().size(), 2u);
  a.Update(0.1f);
  EXPECT_EQ(hooks, (std::vector<std::string>{"enter Left", "update Left"}));
  hooks.clear();
  a.SetTrigger("Go");
  a.Update(0.1f);  // the fade starts: the new state is entered, both update
  EXPECT_EQ(hooks, (std::vector<std::string>{"enter Right", "update Left", "update Right"}));
  hooks.clear();
  a.Update(0.5f);  // the fade ends: the old state is left
  EXPECT_EQ(hooks, (std::vector<std::string>{"exit Left", "update Right"}));
  hooks.clear();
  a.Play("Left");
  EXPECT_EQ(hooks, (std::vector<std::string>{"exit Right", "enter Left"}));

  // Each animator has its own instances.
  Animator& other = Make("animators/test");
  EXPECT_NE(other.GetBehaviours<Recording>().front(), a.GetBehaviours<Recording>().front());
}

TEST_F(AnimationTest, ClipEventsFireOncePerPassEvenWithLargeSteps) {
  Animator& a = Make("animators/test");
  a.Play("Beats");
  a.Update(0.3f);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"Hit:a:0"}));
  listener->calls.clear();
  a.Update(0.3f);  // 0.3 to 0.6: nothing
  EXPECT_TRUE(listener->calls.empty());
  a.Update(2);  // 0.6 to 2.6: the end of this pass, then two more passes in one step
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"End::3", "Hit:a:0", "End::3", "Hit:a:0"}));

  // A clip that does not loop reaches its last event once.
  listener->calls.clear();
  a.Play("Once");
  a.Update(0.5f);
  a.Update(5);
  a.Update(5);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"Done::0"}));

  // A disabled receiver hears nothing.
  listener->calls.clear();
  listener->SetEnabled(false);
  a.Play("Beats");
  a.Update(0.3f);
  EXPECT_TRUE(listener->calls.empty());
}

TEST_F(AnimationTest, HigherLayersLieOverLowerOnesByTheirWeight) {
  Animator& a = Make("animators/layered");
  a.Update(0.1f);
  EXPECT_NEAR(X(), 2.5f, kTolerance);  // a quarter of the way from 0 to 10
  a.SetLayerWeight(1, 0);
  a.Update(0.1f);
  EXPECT_NEAR(X(), 0, kTolerance);
}

TEST_F(AnimationTest, FramesAnimateEnabledAnimatorsOnly) {
  Animator& a = Make("animators/test");
  a.Play("Far");
  Frames(1);
  EXPECT_NEAR(X(), 10, kTolerance);
  bone->SetLocalPosition(glm::vec3(0));
  a.SetEnabled(false);
  Frames(1);
  EXPECT_NEAR(X(), 0, kTolerance);
  // Enabled again without keeping its state, it starts over in its default state.
  a.SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Left"));
}

TEST_F(AnimationTest, LookAtAimsTheAnimatedBoneAfterAnimation) {
  Animator& a = Make("animators/test");
  a.Play("Beats");  // nods the bone every frame
  auto& root = *bone->Parent();
  root.SetLocalPosition({0, 1, 0});
  root.SetLocalRotation(glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0)));
  auto& target = world().CreateObject("Target").GetTransform();
  target.SetPosition({3, 2, 4});
  auto& aside = world().CreateObject("Aside").GetTransform();
  aside.SetPosition({-3, 1, 0});

  auto& constraint = bone->GetSceneObject().AddComponent<engine::LookAtConstraint>();
  constraint.AddSource(target);
  Frames(2);
  const glm::vec3 wanted = glm::normalize(target.Position() - bone->Position());
  EXPECT_GT(glm::dot(bone->Forward(), wanted), 0.99999f);
  EXPECT_GT(bone->Up().y, 0);  // kept upright

  // Two sources aim at their weighted mean.
  constraint.AddSource(aside, 3);
  Frames(1);
  const glm::vec3 mean = (target.Position() + aside.Position() * 3.0f) / 4.0f;
  EXPECT_GT(glm::dot(bone->Forward(), glm::normalize(mean - bone->Position())), 0.99999f);

  // Inactive, the animated nod stands.
  constraint.SetConstraintActive(false);
  Frames(1);
  EXPECT_LT(AngleBetween(bone->LocalRotation(), glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0))), 0.01f);
}

TEST_F(AnimationTest, UnknownNamesWarnAndChangeNothing) {
  Animator& a = Make("animators/test");
  a.Update(0.1f);
  a.Play("Nowhere");
  a.SetFloat("Missing", 1);
  a.SetFloat("Go", 1);  // a trigger, not a float
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Left"));
  EXPECT_FALSE(a.GetBool("Go"));
  EXPECT_THROW(a.GetCurrentStateInfo(3), std::out_of_range);
}

TEST_F(AnimationTest, DampedFloatApproachesItsTarget) {
  Animator& a = Make("animators/test");
  a.SetFloat("Blend", 0);
  float previous = 0;
  for (int i = 0; i < 6; ++i) {
    a.SetFloat("Blend", 1, 0.1f, 1.0f / 60);
    EXPECT_GT(a.GetFloat("Blend"), previous);
    EXPECT_LT(a.GetFloat("Blend"), 1);
    previous = a.GetFloat("Blend");
  }
  for (int i = 0; i < 120; ++i) a.SetFloat("Blend", 1, 0.1f, 1.0f / 60);
  EXPECT_NEAR(a.GetFloat("Blend"), 1, 1e-3f);
}

}  // namespace
}  // namespace test_animation
