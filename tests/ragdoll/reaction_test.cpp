/*
 * Hits a standing fighter, makes it jump or kills it in a loaded arena, then measures how its
 * physical body recovers or comes to rest. RunTrials has Trial start a reaction and
 * RecoverySeconds wait for the end of it, while Watch samples the body after each frame and widens
 * the extremes held in health. Those extremes build up until a test or RunTrials resets them.
 * LoadArena has to come first, as the helpers work on the fighters it sets up.
 */
#include <algorithm>
#include <cmath>

#include "arena_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "ragdoll/collision_detectors.h"
#include "ragdoll/hit_system_controller.h"
#include "ragdoll/limb_weight_controller.h"
#include "ragdoll/target_follow_controller.h"

namespace game::testing {
namespace {

// The trial printout shows these as numbers in this order, so "reaction 2" is a leg sweep.
enum class Reaction { LimbHit, Fall, LegSweep, Jump };

/// What went wrong in one trial, or nothing.
struct Health {
  bool nan = false;
  // The starting values of this field and the next lie far outside what a trial should reach, so
  // the first measurement replaces them through min or max.
  float lowest = 10;      // m, the lowest body centre
  float deepest = -10;    // m, the farthest any collider reached below the floor (negative: it stayed above)
  float widestJoint = 0;  // m, the largest joint separation
};

/// How far the lowest point of a collider lies below the floor's top (y = 0).
float DepthBelowFloor(const engine::Collider& c) {
  const engine::Transform& t = c.GetTransform();
  const glm::vec3 centre = t.TransformPoint(c.Center());
  // The columns of this matrix are the collider's own axes in world space, so the y of a column
  // tells how vertical that axis is.
  const glm::mat3 r = glm::mat3_cast(t.Rotation());
  if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&c)) {
    // Half the distance between the centres of the two round ends; a capsule shorter than its own
    // width gives 0 and is measured as a sphere.
    const float half = std::max(0.0f, capsule->Height() / 2 - capsule->Radius());
    // An upright capsule 0.4 m high with radius 0.1 m has half = 0.1; with its centre at 0.15 m
    // the result is 0.1 + 0.1 - 0.15 = 0.05, so 5 cm below the floor. Lying flat at that height it
    // gives -0.05, clear of the floor.
    return std::abs(r[int(capsule->Direction())].y) * half + capsule->Radius() - centre.y;
  }
  if (auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) {
    const glm::vec3 h = box->Size() * 0.5f;
    // The absolute values pick the lowest corner whichever way the box is turned.
    return std::abs(r[0].y) * h.x + std::abs(r[1].y) * h.y + std::abs(r[2].y) * h.z - centre.y;
  }
  if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(&c)) return sphere->Radius() - centre.y;
  // Other shapes return the starting value of Health::deepest, so they leave the maximum as it
  // was.
  return -10;
}

class ReactionTest : public ArenaTest {
 protected:
  HittableCollisionDetector& Detector(AnimationFollowCore& core, LimbType type) {
    // Limb types and rigid transforms are parallel lists: the index found in one picks the limb in
    // the other.
    const auto& types = core.Setup()->LimbTypes();
    for (size_t i = 0; i < types.size(); ++i)
      if (types[i] == type) return *core.Setup()->SlaveRigidTransforms()[i]->GetComponent<HittableCollisionDetector>();
    throw std::logic_error("no such limb");
  }
  /// A hit from the opponent's side, `force` strong, at the limb's place.
  void HitLimb(AnimationFollowCore& core, LimbType type, float force) {
    auto& detector = Detector(core, type);
    const glm::vec3 from = core.Setup()->EnemyTransform()->Position();
    const glm::vec3 at = detector.GetTransform().Position();
    glm::vec3 direction = glm::normalize(at - from);
    direction.x += engine.random.Range(-0.3f, 0.3f);
    // Normalised again because the sideways spread changes the length: (0.3, 0, 1) is 1.044 long
    // and would turn a force of 30 into 31.3.
    detector.Hit(glm::normalize(direction) * force, at);
  }
  void Watch(AnimationFollowCore& core) {
    for (auto& body : core.Setup()->SlaveRigidbodies()) {
      const glm::vec3 p = body->WorldCenterOfMass();
      // NaN needs its own flag, since std::min keeps the old value when the new one is NaN and the
      // limits on lowest would still pass.
      health.nan |= std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
      health.lowest = std::min(health.lowest, p.y);
    }
    std::vector<engine::Collider*> colliders;
    core.Setup()->Slave()->GetSceneObject().GetComponentsInChildren(colliders);
    for (engine::Collider* c : colliders)
      if (c->IsActiveAndEnabled() && !c->IsTrigger()) health.deepest = std::max(health.deepest, DepthBelowFloor(*c));
    for (auto& joint : core.Setup()->SlaveConfigurableJoints())
      if (joint) health.widestJoint = std::max(health.widestJoint, joint->Separation());
  }
  /// Standing again, with the hips near the fight line.
  bool StandsOnLine(AnimationFollowCore& core) {
    AnimationFollowSetup& setup = *core.Setup();
    const glm::vec3 hips = setup.SlaveRigidbodies()[0]->Position();
    const glm::vec3 online = setup.GetLineProjector().ProjectPosition(hips);
    // The stand state alone is not enough: the hips must also be up, near the line and within 0.3
    // m of the animated skeleton's hips.
    return core.IsStand() && !core.IsJumping() && hips.y > 0.7f && glm::distance(hips, online) < 0.5f &&
           glm::distance(hips, setup.MasterRigidTransforms()[0]->Position()) < 0.3f;
  }
  /// Seconds until the fighter stands on the line again, at most `limit`.
  float RecoverySeconds(AnimationFollowCore& core, float limit) {
    for (int frame = 0; frame < limit * 60; ++frame) {
      Frames();
      Watch(core);
      // The first 31 frames are not accepted, because a fighter that has yet to react may still
      // count as standing.
      if (frame > 30 && StandsOnLine(core)) return frame / 60.0f;
    }
    // A timeout returns the limit itself. With a limit of 12 the last frame that can succeed is
    // 719, giving 11.98 s, so a check for less than 12 tells the two apart.
    return limit;
  }
  float Trial(Reaction reaction) {
    AnimationFollowCore& core = *blue;
    switch (reaction) {
      case Reaction::LimbHit:
        HitLimb(core, LimbType::RightForeArm, engine.random.Range(20, 40));
        break;
      case Reaction::Fall:
        // Each hit aims from the places of that moment, as the body moves during the pauses. The
        // recovery time starts after the last pause.
        for (int i = 0; i < 4; ++i) {
          HitLimb(core, LimbType::Spine, engine.random.Range(20, 40));
          Seconds(0.15f);
        }
        break;
      case Reaction::LegSweep:
        HitLimb(core, LimbType::LeftLeg, engine.random.Range(20, 40));
        break;
      case Reaction::Jump: {
        const glm::vec3 start = core.Setup()->Master()->Position();
        core.TryJump({start.x + engine.random.Range(-1, 1), 0, start.z}, 1.5f, 5);
        break;
      }
    }
    return RecoverySeconds(core, 12);
  }
  void RunTrials(int perKind, std::initializer_list<Reaction> reactions = {Reaction::LimbHit, Reaction::Fall,
                                                                           Reaction::LegSweep, Reaction::Jump}) {
    for (Reaction reaction : reactions)
      for (int i = 0; i < perKind; ++i) {
        // The extremes so far are set aside so that the printed line describes this trial alone;
        // they are merged back below for the limits checked after all trials.
        const Health before = health;
        health = Health{};
        const float seconds = Trial(reaction);
        std::printf(
            "reaction %d trial %d: standing after %.2f s, lowest body centre %.3f m, deepest collider %.1f mm below "
            "the floor, widest joint %.1f mm\n",
            int(reaction), i, seconds, health.lowest, health.deepest * 1000, health.widestJoint * 1000);
        health.nan |= before.nan;
        health.lowest = std::min(health.lowest, before.lowest);
        health.deepest = std::max(health.deepest, before.deepest);
        health.widestJoint = std::max(health.widestJoint, before.widestJoint);
        EXPECT_LT(seconds, 12) << int(reaction) << " trial " << i;
        Seconds(1);
      }
    std::printf("lowest body centre %.3f m, deepest collider %.1f mm, widest joint %.1f mm\n", health.lowest,
                health.deepest * 1000, health.widestJoint * 1000);
    EXPECT_FALSE(health.nan);
    EXPECT_GT(health.lowest, 0.0f);
    EXPECT_LT(health.deepest, 0.03f);
    EXPECT_LT(health.widestJoint, 0.06f);
  }

  Health health;
};

TEST_F(ReactionTest, EveryReactionEndsStandingOnTheLine) {
  LoadArena(120);
  RunTrials(1);
}

// A ragdoll jump lands at 10 to 16 m/s with its limbs flung about: no collider goes into the floor by more than 3 cm
// and no joint parts by 1 cm.
TEST_F(ReactionTest, RagdollJumpsLandOnTheFloorNotInIt) {
  LoadArena(120);
  RunTrials(12, {Reaction::Jump});
  // RunTrials leaves the worst of all twelve jumps in health, so its own 6 cm joint limit can be
  // tightened here.
  EXPECT_LT(health.widestJoint, 0.01f);
}

// The long form: forty trials of each kind (run by hand, with --gtest_also_run_disabled_tests).
TEST_F(ReactionTest, DISABLED_ManySeededTrials) {
  LoadArena(120);
  RunTrials(40);
}

TEST_F(ReactionTest, DeathEndsAtRestWithTheMasterOnTheHips) {
  LoadArena(120);
  HitLimb(*blue, LimbType::Spine, 30);
  // Two frames let the hit begin to act, so death takes over a body already in motion.
  Frames(2);
  blue->Kill();
  Seconds(6);
  AnimationFollowSetup& setup = *blue->Setup();
  for (auto& body : setup.SlaveRigidbodies()) EXPECT_LT(glm::length(body->Velocity()), 0.05f) << body->Name();
  EXPECT_LT(glm::distance(setup.Master()->Position(), setup.SlaveRigidbodies()[0]->Position()), 1e-3f);
  EXPECT_TRUE(blue->IsDead());
  for (auto& [limb, weight] : setup.GetLimbWeightController()->LimbBlendWeights()) EXPECT_EQ(weight, 0) << limb;
}

// Forty deaths, each in a fresh arena with its own seed, after a hit on a random limb: every body comes to rest on
// the floor with its joints whole (run by hand, with --gtest_also_run_disabled_tests).
TEST_F(ReactionTest, DISABLED_ManySeededDeaths) {
  const LimbType limbs[] = {LimbType::Hips,         LimbType::Spine,   LimbType::Head,      LimbType::LeftArm,
                            LimbType::RightForeArm, LimbType::LeftLeg, LimbType::RightUpLeg};
  for (int i = 0; i < 40; ++i) {
    // Seeded before the arena loads, so that trial i can be repeated from seed i + 1 alone.
    engine.random.Seed(uint64_t(i) + 1);
    LoadArena(90);
    health = Health{};
    HitLimb(*blue, limbs[engine.random.Range(0, int(std::size(limbs)))], engine.random.Range(20, 40));
    Frames(2);
    blue->Kill();
    // Stays negative until all bodies are slow in the same frame, which also ends the loop; a body
    // still moving after 10 s leaves -1 and fails the check below.
    float restAfter = -1;
    for (int frame = 0; frame < 10 * 60 && restAfter < 0; ++frame) {
      Frames();
      Watch(*blue);
      const auto& bodies = blue->Setup()->SlaveRigidbodies();
      if (frame > 30 &&
          std::all_of(bodies.begin(), bodies.end(), [](const auto& b) { return glm::length(b->Velocity()) < 0.05f; }))
        restAfter = frame / 60.0f;
    }
    std::printf("death trial %d: at rest after %.2f s, lowest body centre %.3f m, widest joint %.1f mm\n", i, restAfter,
                health.lowest, health.widestJoint * 1000);
    EXPECT_GE(restAfter, 0) << "trial " << i;
    EXPECT_FALSE(health.nan) << "trial " << i;
    EXPECT_GT(health.lowest, 0.0f) << "trial " << i;
    EXPECT_LT(health.widestJoint, 0.06f) << "trial " << i;
  }
}

TEST_F(ReactionTest, TheArmFollowsItsAimOverTheWholeRange) {
  LoadArena(120);
  AnimationFollowSetup& setup = *blue->Setup();
  auto* aim = blue->GetComponent<TargetFollowController>();
  engine::Transform& arm = *setup.Slave()->Find("rig:Hips/rig:Spine/rig:RightArm");
  engine::Transform& target = *setup.GetSceneObject().Find("AimTarget")->GetComponent<engine::Transform>();
  for (float angle : {-55.0f, -30.0f, 0.0f, 25.0f, 50.0f}) {
    aim->SetAngle(angle);
    // Gives the physical arm time to swing to the new angle before it is measured.
    Seconds(1.5f);
    const glm::vec3 wanted = glm::normalize(target.Position() - arm.Position());
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp. The arm's +X axis is compared with the way to the target.
    const float error = glm::degrees(std::acos(std::clamp(glm::dot(arm.Right(), wanted), -1.0f, 1.0f)));
    std::printf("aim %.0f: arm off by %.2f degrees\n", angle, error);
    EXPECT_LT(error, 5.0f) << angle;
  }
}

}  // namespace
}  // namespace game::testing
