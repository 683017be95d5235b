#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/content/catalogue.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace test_animation {
namespace {

/// The game's own clips and controllers, on the humanoid bone set.
class IdleContentTest : public EngineTest {
 protected:
  IdleContentTest() : EngineTest(GameContent()) {}
};

TEST_F(IdleContentTest, FighterControllerBreathesEveryBoneOfTheRig) {
  std::vector<std::string> warnings;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::Info) warnings.emplace_back(text);
  });
  auto& fighter = world().CreateObject("Fighter");
  fighter.SetActive(false);
  std::vector<engine::Transform*> bones;
  auto add = [&](const char* name, engine::SceneObject& parent) -> engine::SceneObject& {
    auto& o = world().CreateObject(name, &parent);
    bones.push_back(&o.GetTransform());
    return o;
  };
  auto& hips = add("rig:Hips", fighter);
  auto& spine = add("rig:Spine", hips);
  add("rig:Head", spine);
  add("rig:LeftHand", add("rig:LeftForeArm", add("rig:LeftArm", spine)));
  auto& rightHand = add("rig:RightHand", add("rig:RightForeArm", add("rig:RightArm", spine)));
  // The held weapon's seat, which the shot kicks; no bone.
  engine::Transform& kick = world().CreateObject("Kick", &world().CreateObject("Grip", &rightHand)).GetTransform();
  add("rig:LeftFoot", add("rig:LeftLeg", add("rig:LeftUpLeg", hips)));
  add("rig:RightFoot", add("rig:RightLeg", add("rig:RightUpLeg", hips)));
  auto& animator = fighter.AddComponent<engine::Animator>();
  animator.SetController(&engine.catalogue().LoadNow<engine::AnimatorController>("animators/fighter"));
  fighter.SetActive(true);

  Frames(1);
  ASSERT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).loop);
  std::vector<glm::quat> start;
  for (auto* b : bones) start.push_back(b->LocalRotation());
  Frames(60);  // a second later every bone has moved, gently
  for (size_t i = 0; i < bones.size(); ++i) {
    SCOPED_TRACE(bones[i]->GetSceneObject().Name());
    // The aiming arm's elbow belongs to the recoil: no clip keys it.
    if (bones[i]->GetSceneObject().Name() == "rig:RightForeArm") {
      EXPECT_EQ(bones[i]->LocalRotation(), start[i]);
      continue;
    }
    const float degrees = glm::degrees(glm::angle(glm::inverse(start[i]) * bones[i]->LocalRotation()));
    EXPECT_GT(degrees, 0.5f);
    EXPECT_LT(degrees, 10.0f);
  }
  // The handlers' parameters exist.
  for (const char* p : {"Movement Velocity", "Horizontal Velocity", "Forward Velocity", "IsAiming"})
    animator.SetFloat(p, 0.5f);
  animator.SetTrigger("Shoot");
  animator.SetTrigger("Attack");
  // A shot throws the seat back along the barrel (+X) and tips it up, and leaves every bone to the idle.
  Frames(3);
  EXPECT_LT(kick.LocalPosition().x, -0.03f);
  EXPECT_GT(glm::degrees(glm::angle(kick.LocalRotation())), 5.0f);
  // One whole cycle comes back to the start, and the seat to rest.
  Frames(177);
  for (size_t i = 0; i < bones.size(); ++i)
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(start[i]) * bones[i]->LocalRotation())), 0.05f);
  EXPECT_LT(glm::length(kick.LocalPosition()), 0.001f);
  EXPECT_LT(glm::degrees(glm::angle(kick.LocalRotation())), 0.1f);
  engine::Log::SetSink(previous);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace test_animation
