/*
 * Drives a ragdoll's bodies and joints toward the animated master's pose. Each update sets the
 * joint springs, then for each enabled limb pulls its centre of mass toward the master's with a
 * capped PD force and gives its joint a target rotation. The setup's lists and the profile arrays
 * share one limb index, with 0 as the root that gets no joint drive. Initialize sizes the profiles
 * and must run before updates; SetupDeathPhysics ends the driving, and a later update would switch
 * it on again.
 */
#include "ragdoll/physics_animation_controller.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "ragdoll/animation_follow_setup.h"

DESCRIBE(game::PhysicsAnimationController, engine::Component, EDITOR_FIELD(_angularDrag), EDITOR_FIELD(_drag),
         EDITOR_FIELD(_maxAngularVelocity), EDITOR_FIELD(_jointDamping), EDITOR_FIELD(IForce), EDITOR_FIELD(MaxForce),
         EDITOR_FIELD(MaxJointTorque), EDITOR_FIELD(_deathAngularDrag), EDITOR_FIELD(_deathDrag),
         EDITOR_FIELD(_deathBouncyMaterial), EDITOR_FIELD(_jointDrive), NAMESPACE("Implementations.Ragdoll"));

namespace game {
namespace {
/// Hands out one collision group per fighter within a running engine.
struct RagdollGroups {
  // Starts at 1 because Initialize reads group 0 as not yet assigned.
  int next = 1;
};
}  // namespace

void PhysicsAnimationController::Initialize(AnimationFollowSetup& setup) {
  _setup = &setup;
  const size_t n = setup.SlaveRigidbodies().size();
  if (n == 0) return;
  _forceLastError.assign(n, glm::vec3(0));
  _maxForceProfile.assign(n, 1);
  _maxJointTorqueProfile.assign(n, 1);
  _jointDampingProfile.assign(n, 1);
  _limbProfile.assign(n, true);
  // Taken once, so initializing again keeps the fighter's group.
  if (_collisionGroup == 0) _collisionGroup = engine::Engine::Current().Local<RagdollGroups>().next++;
  SetupPhysicsProperties();
  EnableJointLimits(true);
}

void PhysicsAnimationController::SetupPhysicsProperties() {
  for (auto& body : _setup->SlaveRigidbodies()) {
    if (!body) continue;
    body->SetAngularDrag(_angularDrag);
    body->SetDrag(_drag);
    body->SetMaxAngularVelocity(_maxAngularVelocity);
    body->SetCollisionGroup(_collisionGroup);
    body->SetCanSleep(false);  // a living fighter is driven every step
  }
}

// Joint 0 is passed over as in the other joint loops, and joints with "Head" in their name keep
// the motions they already have.
void PhysicsAnimationController::EnableJointLimits(bool jointLimits) {
  const auto& joints = _setup->SlaveConfigurableJoints();
  const auto motion = jointLimits ? engine::JointMotion::Limited : engine::JointMotion::Free;
  for (size_t j = 1; j < joints.size(); ++j) {
    engine::Joint* joint = joints[j].Get();
    if (!joint || joint->Name().find("Head") != std::string::npos) continue;
    joint->SetAngularMotions(motion, motion, motion);
  }
}

// The global weight g scales both springs and forces, but a limb's own weight scales only its
// force. With g at 0.5 and a limb at 0.4, the force is multiplied by 0.2 and the joint spring by
// 0.5. Limbs missing from the map count as 1.
void PhysicsAnimationController::UpdatePhysicsAnimationWithLimbWeights(float g,
                                                                       const std::unordered_map<int, float>& weights,
                                                                       float fc, float tc) {
  if (!_setup) return;
  SetJointTorque(MaxJointTorque * g, _jointDamping, tc);
  const auto& bodies = _setup->SlaveRigidbodies();
  for (size_t k = 0; k < bodies.size() && k < _limbProfile.size(); ++k) {
    if (!_limbProfile[k] || !bodies[k]) continue;
    auto it = weights.find(int(k));
    const float w = it != weights.end() ? it->second : 1.0f;
    UpdateRigidBodyPhysics(int(k), w * g, fc);
    UpdateJointTarget(int(k));
  }
}

void PhysicsAnimationController::UpdatePhysicsAnimation(float blendWeight, float fc, float tc) {
  if (!_setup || _setup->SlaveRigidbodies().empty()) return;
  // An empty map gives every limb a weight of 1.
  UpdatePhysicsAnimationWithLimbWeights(blendWeight, {}, fc, tc);
}

void PhysicsAnimationController::SetJointTorque(float spring, float damper, float tc) {
  if (!_setup) return;
  const auto& joints = _setup->SlaveConfigurableJoints();
  for (size_t j = 1; j < joints.size() && j < _limbProfile.size(); ++j) {
    if (!_limbProfile[j] || !joints[j]) continue;
    _jointDrive.positionSpring = _maxJointTorqueProfile[j] * spring * tc;
    // The damper is not scaled by the blend or torque factor, so joints still damp motion when the
    // spring is zero.
    _jointDrive.positionDamper = _jointDampingProfile[j] * damper;
    joints[j]->SetSlerpDrive(_jointDrive);
  }
}

void PhysicsAnimationController::UpdateRigidBodyPhysics(int k, float w, float fc) {
  engine::Rigidbody* body = _setup->SlaveRigidbodies()[k].Get();
  if (!body) return;
  // Written again on every update, so the drag values from SetupDeathPhysics last only while no
  // update follows.
  body->SetAngularDrag(_angularDrag);
  body->SetDrag(_drag);
  body->SetMaxAngularVelocity(_maxAngularVelocity);
  engine::Transform* master = _setup->MasterRigidTransforms()[k].Get();
  if (!master) return;
  // The stored offset is turned by the master's rotation, so the error compares centre of mass
  // with centre of mass and not with the bone's pivot.
  const glm::vec3 target = master->Position() + master->Rotation() * _setup->RigidbodiesPosToCOM()[k];
  const glm::vec3 error = target - body->WorldCenterOfMass();
  const PD_Settings& gains = _setup->LimbSettingsPD()[k];
  glm::vec3 f = PDControl(gains.PForce, gains.DForce, IForce, error, _forceLastError[k]);
  const float limit = MaxForce * _maxForceProfile[k] * fc;
  // The cap comes before the weight: with a limit of 100, a force of 250 is cut to 100, and a
  // weight of 0.5 then applies 50. A zero force never passes this test, so the division by its
  // length is defined.
  if (glm::dot(f, f) > limit * limit) f = f / glm::length(f) * limit;
  body->AddForce(f * w, engine::ForceMode::VelocityChange);
}

// The change in error acts as a brake as the limb closes in. With p 10, d 0.01 and a step of 0.02,
// an error falling from 0.2 to 0.1 gives 10 · (0.1 − 0.05) = 0.5. The rate divides by the fixed
// step, so this belongs once per limb in each physics step, and lastError must be that limb's own.
glm::vec3 PhysicsAnimationController::PDControl(float p, float d, float, glm::vec3 error, glm::vec3& lastError) const {
  const glm::vec3 f = p * (error + d * (error - lastError) / engine::Engine::Current().time.FixedDeltaTime());
  lastError = error;
  return f;
}

void PhysicsAnimationController::UpdateJointTarget(int k) {
  if (k == 0) return;
  engine::Joint* joint = _setup->SlaveConfigurableJoints()[k].Get();
  engine::Transform* master = _setup->MasterRigidTransforms()[k].Get();
  if (!joint || !master) return;
  // The joint turns its body from the set-up pose by the target, in joint space: the master's local rotation seen
  // from the set-up pose is inverse(set-up) × master, and J carries it into joint space.
  const glm::quat j = _setup->LocalToJointSpace()[k];
  joint->SetTargetRotation(glm::inverse(_setup->StartLocalRotation()[k]) * master->LocalRotation() * j);
}

// Only the body whose transform is nearest to the hit point is pushed; on a tie the earlier one
// stays. Pushing at the point and not at the centre can also spin the body.
void PhysicsAnimationController::ApplyHitForce(glm::vec3 force, glm::vec3 position) {
  if (!_setup) return;
  engine::Rigidbody* nearest = nullptr;
  float best = 0;
  for (auto& body : _setup->SlaveRigidbodies()) {
    if (!body) continue;
    const float d = glm::distance(body->GetTransform().Position(), position);
    if (!nearest || d < best) nearest = body.Get(), best = d;
  }
  if (nearest) nearest->AddForceAtPosition(force, position, engine::ForceMode::Impulse);
}

// A default drive replaces the slerp drive of each joint but the first; SetJointTorque would write
// the springs back, so updates have to stop after death.
void PhysicsAnimationController::DisableAllJointDrives() {
  const auto& joints = _setup->SlaveConfigurableJoints();
  for (size_t j = 1; j < joints.size(); ++j)
    if (joints[j]) joints[j]->SetSlerpDrive(engine::JointDrive());
}

void PhysicsAnimationController::SetupDeathPhysics() {
  if (!_setup) return;
  DisableAllJointDrives();
  for (auto& body : _setup->SlaveRigidbodies()) {
    if (!body) continue;
    body->SetDrag(_deathDrag);
    body->SetAngularDrag(_deathAngularDrag);
    body->SetMaxAngularVelocity(_maxAngularVelocity);
    body->SetCanSleep(true);  // a corpse comes to rest
    // The collider keeps its material when no death material is set.
    if (auto* collider = body->GetComponent<engine::Collider>(); collider && _deathBouncyMaterial)
      collider->SetMaterial(_deathBouncyMaterial.Get());
  }
}

}  // namespace game
