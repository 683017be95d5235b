#pragma once
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/component.h"

namespace game {

class AnimationFollowSetup;

/// Drives a fighter's rigid limbs toward the animated master: a capped PD velocity change per limb toward where the
/// master has the limb's centre of mass, and a spring per joint toward the master's local rotation, both scaled by
/// the blend weight. Also sets the bodies' physical properties, the joint limits, the death physics and hit impulses.
class PhysicsAnimationController final : public engine::Component {
  DESCRIBED(PhysicsAnimationController);

 public:
  void Initialize(AnimationFollowSetup& setup);
  /// One physics step: every joint's drive first, then each limb's force and joint target. A limb missing from the
  /// map is driven with weight 1.
  void UpdatePhysicsAnimationWithLimbWeights(float globalBlendWeight,
                                             const std::unordered_map<int, float>& limbBlendWeights,
                                             float forceCoefficient, float torqueCoefficient);
  void UpdatePhysicsAnimation(float blendWeight, float forceCoefficient, float torqueCoefficient);
  /// An impulse at a world point on the slave body nearest to it; the lower limb index wins a tie.
  void ApplyHitForce(glm::vec3 force, glm::vec3 position);
  void SetupDeathPhysics();

  void SetupPhysicsProperties();
  void EnableJointLimits(bool jointLimits);
  void SetJointTorque(float positionSpring, float positionDamper, float torqueCoefficient);
  void UpdateRigidBodyPhysics(int index, float blendWeight, float forceCoefficient);
  void UpdateJointTarget(int index);
  void DisableAllJointDrives();
  glm::vec3 PDControl(float p, float d, float i, glm::vec3 error, glm::vec3& lastError) const;

  float IForce = 0.01f;         // integral gain; no step uses it
  float MaxForce = 10;          // base limit of the PD velocity change, m/s per step before the blend
  float MaxJointTorque = 2000;  // spring of every joint at blend weight 1, N·m per radian

 private:
  float _angularDrag = 2;            // 1/s
  float _drag = 0.1f;                // 1/s
  float _maxAngularVelocity = 1000;  // rad/s
  float _jointDamping = 0.6f;        // N·m per radian per second
  float _deathAngularDrag = 2;
  float _deathDrag = 0.3f;
  engine::Ref<engine::PhysicsMaterial> _deathBouncyMaterial;
  AnimationFollowSetup* _setup = nullptr;
  std::vector<glm::vec3> _forceLastError;
  engine::JointDrive _jointDrive;
  std::vector<float> _maxForceProfile;
  std::vector<float> _maxJointTorqueProfile;
  std::vector<float> _jointDampingProfile;
  std::vector<bool> _limbProfile;
  int _collisionGroup = 0;  // one per fighter, so its own limbs never collide
};

}  // namespace game
