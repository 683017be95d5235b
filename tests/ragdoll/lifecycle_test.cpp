#include <algorithm>
#include <cmath>

#include "arena_fixture.h"
#include "engine/physics/collider.h"
#include "framework/attributes/attributable_instance.h"
#include "ragdoll/arm_ik_controller.h"
#include "ragdoll/ground_checker.h"
#include "ragdoll/hit_system_controller.h"
#include "ragdoll/non_physics_bones_controller.h"
#include "ragdoll/recoil_controller.h"
#include "ragdoll/recoil_data.h"
#include "ragdoll/skip_bones_controller.h"
#include "ragdoll/target_follow_controller.h"
#include "ragdoll/weight_recovery_controller.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/units/unit.h"

namespace game::testing {
namespace {

using RecoveryType = WeightRecoveryController::RecoveryType;

class RagdollLifecycle : public ArenaTest {
 protected:
  void SetUp() override { LoadArena(90); }
  AnimationFollowSetup& Rig() { return *blue->Setup(); }
  engine::SceneObject& Floor() {
    for (auto& scene : world().Scenes())
      for (auto& root : scene->Roots())
        if (root->Name() == "Floor") return *root;
    throw std::logic_error("no floor");
  }
};

TEST_F(RagdollLifecycle, ASetUpWithUnequalSkeletonsChangesNothing) {
  ErrorLog errors;
  const size_t slaves = Rig().SlaveTransforms().size();
  Rig().Master()->Find("rig:Hips/rig:Spine/rig:Head")->GetSceneObject().SetActive(false);
  Rig().PerformSetup();
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(errors.lines[0], "Master transform count does not equal slave transform count.");
  EXPECT_EQ(Rig().SlaveTransforms().size(), slaves);
  EXPECT_EQ(Rig().MasterTransforms().size(), slaves);  // the pair still matches
  EXPECT_EQ(Rig().SlaveRigidbodies().size(), 11u);
}

TEST_F(RagdollLifecycle, EnablingAfterDeathGivesBackConstraintsAndHandsAndEndsTheHipsFollowing) {
  auto& constraint = *Rig().LookAtConstraints()[0];
  blue->Kill();
  EXPECT_FALSE(constraint.IsConstraintActive());
  EXPECT_FALSE(Rig().NonPhysicsController()->IsControllerEnabled());
  Frames(3);
  blue->SetEnabled(false);
  blue->SetEnabled(true);
  EXPECT_FALSE(blue->IsDead());
  EXPECT_TRUE(constraint.IsConstraintActive());
  EXPECT_EQ(constraint.Weight(), 1);
  EXPECT_TRUE(Rig().NonPhysicsController()->IsControllerEnabled());
  // The hips following of the death has ended: the master stays where it is put.
  Rig().Master()->SetPosition({0, 0.1f, -2.5f});
  Frames(3);
  EXPECT_NEAR(Rig().Master()->Position().z, -2.5f, 1e-4f);
}

TEST_F(RagdollLifecycle, AQuickDisableAndEnableLeavesOneGroundPollingLoop) {
  auto& checker = *Rig().GetGroundChecker();
  checker.SetEnabled(false);
  checker.SetEnabled(true);
  EXPECT_EQ(checker.ConsecutiveGroundChecks(), 1);  // counted afresh: the new loop's first check runs at once
  EXPECT_EQ(checker.ConsecutiveFallChecks(), 0);
  Seconds(0.55f);  // then one each 0.1 s, not two
  EXPECT_EQ(checker.ConsecutiveGroundChecks(), 6);
}

TEST_F(RagdollLifecycle, ASecondStartUpKeepsTheBodyOfAJointStillHeldOut) {
  engine::Transform& head = *Rig().Slave()->Find("rig:Hips/rig:Spine/rig:Head");
  engine::Rigidbody* spine = head.GetComponent<engine::Joint>()->ConnectedBody();
  ASSERT_NE(spine, nullptr);
  head.GetSceneObject().AddComponent<SkipBone>();
  auto& skip = *Rig().GetSkipBonesController();
  skip.SetupSkipBones();
  skip.SetupSkipBones();  // a living fighter started up again
  EXPECT_EQ(head.GetComponent<engine::Joint>()->ConnectedBody(), nullptr);
  skip.EnableSkipBoneComponents();
  EXPECT_EQ(head.GetComponent<engine::Joint>()->ConnectedBody(), spine);
  EXPECT_FALSE(head.GetComponent<engine::Rigidbody>()->IsKinematic());
}

TEST_F(RagdollLifecycle, OfTwoRecoveriesThatWaitedForTheGroundOnlyTheLaterStaysAndItCanBeStopped) {
  auto& checker = *Rig().GetGroundChecker();
  auto& recovery = *Rig().GetWeightRecoveryController();
  auto* floor = Floor().GetComponent<engine::BoxCollider>();
  floor->SetEnabled(false);
  for (int i = 0; i < 60 && !checker.IsFalling(); ++i) Frames();
  ASSERT_TRUE(checker.IsFalling());
  recovery.StopCurrentRecovery();
  const engine::Curve rise = engine::Curve::Linear(0, 0, 1, 1);
  recovery.StartRecovery(RecoveryType::Fall, 0.2f, 0, 8, rise, false, false);
  recovery.StartRecovery(RecoveryType::Fall, 0.2f, 0, 8, rise, false, false);
  EXPECT_FALSE(recovery.IsRecovering());  // both wait
  floor->SetEnabled(true);
  for (int i = 0; i < 300 && !recovery.IsRecovering(); ++i) Frames();
  ASSERT_TRUE(recovery.IsRecovering());
  recovery.StopCurrentRecovery();
  EXPECT_FALSE(recovery.IsRecovering());
  blue->SetBlendWeight(0.01f);
  // Nothing goes on raising it (until the ground handlers start a recovery of their own on the sagging body, which
  // with the shipped gains can come within half a second).
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(blue->BlendWeight(), 0.01f);
}

TEST_F(RagdollLifecycle, WithoutAnOpponentAHitKeepsItsOwnDirection) {
  Unit& unit = *Rig().GetUnit();
  unit.GetAttribute<VariablesTag, TargetTransformAttribute>()->SetValue({});
  ASSERT_EQ(Rig().EnemyTransform(), nullptr);
  auto& hits = *Rig().GetHitSystemController();
  const glm::vec3 at = Rig().SlaveRigidTransforms()[1]->Position();
  hits.Hit({0, 0, -20}, at);
  EXPECT_NEAR(hits.LastHitForce().z, -20, 1e-4f);
  EXPECT_NEAR(glm::length(hits.LastHitForce()), 20, 1e-4f);
}

// Each limb hit restarts the counter's timed reset (10 s), also one on a jumping fighter: the reset of an earlier hit
// leaves the later count alone, so four quick hits still floor the fighter.
TEST_F(RagdollLifecycle, AHitDuringAJumpTakesOverTheCountersReset) {
  auto& hits = *Rig().GetHitSystemController();
  auto spineHit = [&] {
    const glm::vec3 away = glm::normalize(Rig().Master()->Position() - Rig().EnemyTransform()->Position());
    hits.Hit(away * 20.0f, Rig().SlaveRigidTransforms()[1]->Position());
  };
  spineHit();
  Seconds(2);
  blue->TryJump(Rig().Master()->Position(), 1.5f, 1);
  Frames(10);
  ASSERT_TRUE(blue->IsJumping());
  spineHit();
  ASSERT_EQ(hits.CurrentHitCount(), 2);
  Seconds(8.2f);  // past the first hit's 10 s, before the second's
  EXPECT_EQ(hits.CurrentHitCount(), 2);
  ASSERT_FALSE(blue->IsJumping());
  spineHit();
  Seconds(0.15f);
  spineHit();
  EXPECT_TRUE(hits.IsFullFall());
}

// The aiming arm pushes only the torso: the hips' children hold the whole body, but the arms and legs are limbs of
// their own. What rides on the head (cap, headphones) counts as torso.
TEST_F(RagdollLifecycle, TheTorsoOfTheAimingArmIsTheHipsSpineAndHeadAlone) {
  auto& ik = *Rig().GetArmIKController();
  std::vector<std::string> owners;
  for (const auto& collider : ik.TorsoColliders()) {
    engine::SceneObject* o = &collider->GetSceneObject();
    while (!o->GetComponent<engine::Rigidbody>() || o->Name() == "Cap" || o->Name() == "Headphones") o = o->Parent();
    owners.push_back(o->Name());
  }
  std::sort(owners.begin(), owners.end());
  owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
  EXPECT_EQ(owners, (std::vector<std::string>{"rig:Head", "rig:Hips", "rig:Spine"}));
  EXPECT_TRUE(std::any_of(ik.TorsoColliders().begin(), ik.TorsoColliders().end(),
                          [](const auto& c) { return c->GetSceneObject().Name() == "Cap"; }));
}

class RecoilTest : public RagdollLifecycle {
 protected:
  void SetUp() override {
    RagdollLifecycle::SetUp();
    auto& object = world().CreateObject("Pistol");
    device = &object.AddComponent<AttributableSceneObjectInstance>();
    data = std::make_shared<RecoilData>();
    auto attribute = std::make_shared<RecoilDataAttribute>();
    attribute->SetValue(data);
    device->AddAttribute<CharacteristicsTag, RecoilDataAttribute>(nullptr, attribute);
    recoil = blue->GetComponent<RecoilController>();
    recoil->Initialize(Rig(), *blue->GetComponent<TargetFollowController>());
  }
  AttributableSceneObjectInstance* device = nullptr;
  std::shared_ptr<RecoilData> data;
  RecoilController* recoil = nullptr;
};

TEST_F(RecoilTest, OnlyTheCurrentRecoilEndsTheRecoilingState) {
  recoil->ApplyRecoil(device);
  Seconds(0.1f);
  EXPECT_TRUE(recoil->IsRecoiling());
  recoil->ApplyRecoil(device);
  Frames(4);  // the first recoil's parts have ended by now
  EXPECT_TRUE(recoil->IsRecoiling());
  Seconds(2);
  EXPECT_FALSE(recoil->IsRecoiling());
}

// With no opponent the body is pushed straight back from where it faces.
TEST_F(RecoilTest, WithoutAnOpponentTheShotPushesStraightBack) {
  Rig().GetUnit()->GetAttribute<VariablesTag, TargetTransformAttribute>()->SetValue({});
  ASSERT_EQ(Rig().EnemyTransform(), nullptr);
  data->_bodyRecoilForce = 30;
  const glm::vec3 back = -Rig().Slave()->Forward();
  const glm::vec3 start = Rig().SlaveRigidbodies()[0]->Position();
  recoil->ApplyRecoil(device);
  Seconds(0.3f);
  glm::vec3 moved = Rig().SlaveRigidbodies()[0]->Position() - start;
  moved.y = 0;
  EXPECT_GT(glm::dot(moved, back), 0.02f);
  EXPECT_GT(glm::dot(glm::normalize(moved), back), 0.9f);
}

TEST_F(RecoilTest, ALongPushLetsTheWeightRiseSteadily) {
  data->_bodyRecoilForce = 10;
  data->_bodyDelay = 0.1f;
  data->_bodyDuration = 0.8f;
  recoil->ApplyRecoil(device);
  Frames(2);
  EXPECT_NEAR(blue->BlendWeight(), data->_bodyWeight, 1e-6f);
  float last = blue->BlendWeight();
  for (int i = 0; i < 60; ++i) {
    Frames();
    EXPECT_GE(blue->BlendWeight(), last - 1e-6f) << "frame " << i;
    last = blue->BlendWeight();
  }
  EXPECT_NEAR(blue->BlendWeight(), blue->DefaultBlend(), 1e-6f);
}

// The shot bends the animated aiming elbow about its hinge, lifting the hand, and the bend comes back: no clip
// overwrites it.
TEST_F(RecoilTest, AShotBendsTheAimingElbowUpAndBack) {
  engine::SceneObject& master = Rig().Master()->GetSceneObject();
  engine::Transform& arm = master.Find("rig:Hips/rig:Spine/rig:RightArm")->GetTransform();
  engine::Transform& forearm = master.Find("rig:Hips/rig:Spine/rig:RightArm/rig:RightForeArm")->GetTransform();
  // Degrees between the upper arm and the forearm, and how much higher the forearm points than the arm.
  auto bend = [&] {
    const glm::vec3 a = arm.Rotation() * glm::vec3(1, 0, 0), f = forearm.Rotation() * glm::vec3(1, 0, 0);
    return std::pair{glm::degrees(std::acos(std::clamp(glm::dot(a, f), -1.0f, 1.0f))), f.y - a.y};
  };
  Seconds(0.5f);
  const float rest = bend().first;
  recoil->ApplyRecoil(device);
  Seconds(0.3f);
  const auto [peak, lift] = bend();
  EXPECT_NEAR(peak - rest, 30, 3);
  EXPECT_GT(lift, 0.2f);
  Seconds(1);
  EXPECT_NEAR(bend().first, rest, 1);
}

}  // namespace
}  // namespace game::testing
