/*
 * Drives the ragdoll toward the animation on the fixed step, tracks recovery in LateTick and turns
 * the fighter into a loose body on death. Enable resets the state, takes the controllers from the
 * setup and subscribes to the ground checker; FixedTick then passes the blend weight to the
 * physics controller. Ground loss and death both go through the hit system. Kill saves what it
 * switches off so that the next Enable can put it back. The cached controller pointers may be
 * null, so their uses are guarded.
 */
#include "ragdoll/animation_follow_core.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "framework/attributes/attributable_instance.h"
#include "framework/attributes/engine_attributes.h"
#include "ragdoll/animation_follow_setup.h"
#include "ragdoll/arm_ik_controller.h"
#include "ragdoll/collision_detectors.h"
#include "ragdoll/ground_checker.h"
#include "ragdoll/hit_system_controller.h"
#include "ragdoll/jump_system_controller.h"
#include "ragdoll/knockback_controller.h"
#include "ragdoll/limb_weight_controller.h"
#include "ragdoll/non_physics_bones_controller.h"
#include "ragdoll/physics_animation_controller.h"
#include "ragdoll/skip_bones_controller.h"
#include "ragdoll/weight_recovery_controller.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

DESCRIBE(game::AnimationFollowCore, engine::Component, EDITOR_FIELD(_setup), EDITOR_FIELD(_defaultBlend),
         EDITOR_FIELD(_forceCoefficient), EDITOR_FIELD(_torqueCoefficient), EDITOR_FIELD(_recoveryCooldown),
         EDITOR_FIELD(_positionTolerance), EDITOR_FIELD(_positionToleranceDuration), EDITOR_FIELD(_deathBounceForce),
         EDITOR_FIELD(_deathBounceDuration), EDITOR_FIELD(_bounceInterval), EDITOR_FIELD(_dropWeapon),
         NAMESPACE("Implementations.Ragdoll"));

namespace game {

bool AnimationFollowCore::IsFalling() const { return _groundChecker && _groundChecker->IsFalling(); }

bool AnimationFollowCore::IsStand() const {
  // The margin lets the weight sag: with a default blend of 0.2 the fighter still stands at 0.06
  // but not at 0.04. Without a limb controller the limbs count as stable.
  return _defaultBlend < _blendWeight + 0.15f && !_isRecovering &&
         (!_limbWeightController || _limbWeightController->IsAllLimbsStable());
}

void AnimationFollowCore::SetBlendWeight(float newBlendWeight) {
  _blendWeight = newBlendWeight;
  OnBlendWeightChanged.Raise(newBlendWeight);
}

bool AnimationFollowCore::TryReduceBlendWeight(float newBlendWeight) {
  // An equal value, or NaN, fails this test too, so listeners hear only of a real drop.
  if (!(newBlendWeight < _blendWeight)) return false;
  _blendWeight = newBlendWeight;
  OnBlendWeightChanged.Raise(newBlendWeight);
  return true;
}

void AnimationFollowCore::TryJump(glm::vec3 targetPosition, float duration, float height) {
  if (_jumpSystemController) _jumpSystemController->TryJump(targetPosition, duration, height);
}

// Serves the first start and a later revival alike. The weight is set here without raising
// OnBlendWeightChanged.
void AnimationFollowCore::Enable() {
  _isDead = false;
  _blendWeight = _defaultBlend;
  _isRecovering = false;
  _isCurrentRecovery = false;
  _positionToleranceTimer = 0;
  // A fighter brought back to life gets back what its death switched off.
  if (_deathToUndo && _setup) {
    const auto& constraints = _setup->LookAtConstraints();
    // Entries match constraints by index, which is why Kill also stores an entry for an empty
    // reference.
    for (size_t i = 0; i < constraints.size() && i < _constraintsBeforeDeath.size(); ++i) {
      if (!constraints[i]) continue;
      constraints[i]->SetWeight(_constraintsBeforeDeath[i].weight);
      constraints[i]->SetConstraintActive(_constraintsBeforeDeath[i].active);
    }
    if (auto* bones = _setup->NonPhysicsController()) bones->EnableController(_nonPhysicsBonesBeforeDeath);
    _constraintsBeforeDeath.clear();
    _deathToUndo = false;
  }
  InitializeControllers();
  InitializeAsync();
}

// The weight recovery controller is only cached here, since
// AnimationFollowSetup::InitializeComponents initializes it. InitializeAsync needs these pointers,
// so this must run first.
void AnimationFollowCore::InitializeControllers() {
  if (!_setup) return;
  AnimationFollowSetup& setup = *_setup;
  _hitSystemController = setup.GetHitSystemController();
  _jumpSystemController = setup.GetJumpSystemController();
  _limbWeightController = setup.GetLimbWeightController();
  _skipBonesController = setup.GetSkipBonesController();
  _armIkController = setup.GetArmIKController();
  _groundChecker = setup.GetGroundChecker();
  _weightRecoveryController = setup.GetWeightRecoveryController();
  if (_hitSystemController) _hitSystemController->Initialize(setup);
  if (_jumpSystemController) _jumpSystemController->Initialize(setup);
  if (_limbWeightController) _limbWeightController->Initialize(setup);
  if (_skipBonesController) _skipBonesController->Initialize(setup);
  if (_armIkController) _armIkController->Initialize(setup);
  if (_groundChecker) _groundChecker->SetRecoveryController(setup.GetRecoveryController());
}

engine::Async<> AnimationFollowCore::InitializeAsync() {
  if (_limbWeightController) _limbWeightController->InitializeLimbBlendWeights();
  InitializeCollisionDetectors();
  if (_skipBonesController) _skipBonesController->SetupSkipBones();
  if (_setup && _setup->GetKnockbackController()) _setup->GetKnockbackController()->Initialize(*_setup);
  // The flag keeps a repeated start-up from subscribing the same handlers again; Disable clears
  // it.
  if (_groundChecker && !_subscribedToGround) {
    _groundChecker->OnGroundLost.Subscribe(this, &AnimationFollowCore::OnGroundLostHandler);
    _groundChecker->OnGroundFound.Subscribe(this, &AnimationFollowCore::OnGroundFoundHandler);
    _subscribedToGround = true;
  }
  co_await engine::NextFrame();
  co_await engine::NextFrame();
}

void AnimationFollowCore::InitializeCollisionDetectors() {
  if (!_setup) return;
  for (auto& ref : _setup->SlaveRigidTransforms()) {
    engine::Transform* t = ref.Get();
    if (!t || t->GetComponent<SkipBone>()) continue;
    auto* detector = t->GetComponent<HittableCollisionDetector>();
    if (!detector) detector = &t->GetSceneObject().AddComponent<HittableCollisionDetector>();
    detector->Initialize(_hitSystemController);
  }
}

void AnimationFollowCore::Disable() {
  if (_groundChecker && _subscribedToGround) {
    _groundChecker->OnGroundLost.Unsubscribe(this, &AnimationFollowCore::OnGroundLostHandler);
    _groundChecker->OnGroundFound.Unsubscribe(this, &AnimationFollowCore::OnGroundFoundHandler);
    _subscribedToGround = false;
  }
}

void AnimationFollowCore::FixedTick() { FollowAnimation(); }

void AnimationFollowCore::FollowAnimation() {
  if (_isDead || !_setup) return;
  if (auto* physics = _setup->PhysicsController()) {
    static const std::unordered_map<int, float> kNoWeights;
    physics->UpdatePhysicsAnimationWithLimbWeights(
        _blendWeight, _limbWeightController ? _limbWeightController->LimbBlendWeights() : kNoWeights, _forceCoefficient,
        _torqueCoefficient);
  }
  // These bones get half as much weight again: 0.2 gives 0.3.
  if (auto* bones = _setup->NonPhysicsController()) bones->UpdateNonPhysicsBones(_blendWeight * 1.5f);
}

void AnimationFollowCore::LateTick() { UpdateRecoveryState(); }

// Moves _isRecovering through three stages: a deep loss of weight starts it, the end of that phase
// starts a cooldown, and hips that stay close to the animation end it. With the default times, a
// phase that ends at 10.0 s lets the hips check begin at 10.5 s, and the state clears at about
// 10.7 s at the earliest.
void AnimationFollowCore::UpdateRecoveryState() {
  const bool recovering = (_hitSystemController && _hitSystemController->IsHitRecovering()) ||
                          (_weightRecoveryController && _weightRecoveryController->IsRecovering());
  // With a default blend of 0.2 the weight must be at most 0.1. The phase therefore ends once the
  // weight climbs past half, even if a controller still reports recovery.
  const bool current = _blendWeight <= _defaultBlend * 0.5f && recovering;
  auto& time = engine::Engine::Current().time;
  if (!_isRecovering) {
    _isCurrentRecovery = current;
    if (current) {
      _isRecovering = true;
      _positionToleranceTimer = 0;
    }
    return;
  }
  if (_isCurrentRecovery) {
    _isCurrentRecovery = current;
    if (!current) {
      _recoveryTime = time.Now() + _recoveryCooldown;
      _positionToleranceTimer = 0;
    }
    return;
  }
  // A new drop during the cooldown or the hips check returns to the waiting stage, whose end
  // starts a fresh cooldown.
  _isCurrentRecovery = current;
  if (current || time.Now() < _recoveryTime || !_setup) return;
  const auto& masters = _setup->MasterRigidTransforms();
  const auto& slaves = _setup->SlaveRigidTransforms();
  if (masters.empty() || slaves.empty() || !masters[0] || !slaves[0]) return;
  const float d = glm::distance(masters[0]->Position(), slaves[0]->Position());
  if (d < _positionTolerance) {
    _positionToleranceTimer += time.DeltaTime();
    if (_positionToleranceTimer >= _positionToleranceDuration) {
      _isRecovering = false;
      _positionToleranceTimer = 0;
    }
  } else {
    // The hips must stay close without a break, so one tick outside the tolerance starts the count
    // again.
    _positionToleranceTimer = 0;
  }
}

void AnimationFollowCore::OnGroundLostHandler() {
  // A jump leaves the ground on purpose, and a dead or recovering fighter must not have another
  // fall started on top.
  if (_isDead || _isJumping || _isRecovering) return;
  HandleGroundLost();
}

engine::Async<> AnimationFollowCore::HandleGroundLost() {
  if (_weightRecoveryController) _weightRecoveryController->StopCurrentRecovery();
  if (!_hitSystemController || !_setup || _setup->SlaveRigidTransforms().empty()) co_return;
  co_await _hitSystemController->HandleFullFall({0, -1, 0}, _setup->SlaveRigidTransforms()[0]->Position());
}

// The dead flag goes up first and stops the follow and the ground handler; old states are saved
// before they are switched off. A second call before the next Enable would save the zeroed weights
// over the real ones, hence the rule of one call. Without a setup only the flag and the weight
// change.
void AnimationFollowCore::Kill() {
  _isDead = true;
  _blendWeight = 0;
  if (!_setup) return;
  AnimationFollowSetup& setup = *_setup;
  _deathToUndo = true;
  _constraintsBeforeDeath.clear();
  for (auto& constraint : setup.LookAtConstraints()) {
    if (!constraint) {
      _constraintsBeforeDeath.push_back({0, false});
      continue;
    }
    _constraintsBeforeDeath.push_back({constraint->Weight(), constraint->IsConstraintActive()});
    constraint->SetWeight(0);
    constraint->SetConstraintActive(false);
  }
  // Recoveries are cancelled before the final hit and again near the end, since the hit in between
  // may start new ones.
  if (_hitSystemController) _hitSystemController->CancelAllRecoveries();
  if (_limbWeightController) _limbWeightController->CancelAllLimbRecoveries();
  glm::vec3 force{0}, position{0};
  if (_hitSystemController) {
    force = _hitSystemController->LastHitForce();
    position = _hitSystemController->LastHitPosition();
    // The last hit is repeated with an upward tilt and a fixed strength: a level force along x
    // becomes (1, 0.4, 0), then about (0.93, 0.37, 0), and is applied as roughly (93, 37, 0).
    const glm::vec3 dir = SafeNormalize(SafeNormalize(force) + glm::vec3(0, 1, 0) / 2.5f);
    _hitSystemController->HandleLimbHit(dir * 100.0f, position, _hitSystemController->FindClosestLimbIndex(position));
  }
  if (auto* bones = setup.NonPhysicsController()) {
    // Read before the switch-off, so that a controller that was already off stays off after
    // revival.
    _nonPhysicsBonesBeforeDeath = bones->IsControllerEnabled();
    bones->EnableController(false);
  }
  if (auto* physics = setup.PhysicsController()) physics->SetupDeathPhysics();
  if (_skipBonesController) _skipBonesController->EnableSkipBoneComponents();
  if (_dropWeapon) DropWeapon(force);
  if (setup.Master() && !setup.SlaveRigidbodies().empty() && setup.SlaveRigidbodies()[0])
    setup.Master()->SetPosition(setup.SlaveRigidbodies()[0]->Position());
  StartDeathBounceEffect(WhileEnabled());
  FollowHips(WhileEnabled());
  if (_hitSystemController) _hitSystemController->CancelAllRecoveries();
  if (_limbWeightController) {
    _limbWeightController->CancelAllLimbRecoveries();
    _limbWeightController->ApplyLimbsKillEffect();
  }
}

// Relies on Kill having checked _setup. The weapon is detached first, so one without a rigid body
// still leaves the unit but gets no push.
void AnimationFollowCore::DropWeapon(glm::vec3 lastHitForce) {
  Unit* unit = _setup->GetUnit();
  if (!unit) return;
  auto deviceAttribute = unit->GetAttribute<VariablesTag, DeviceAttribute>();
  if (!deviceAttribute) return;
  // The device is an attributable scene object; a unit that holds none drops nothing.
  auto* device = dynamic_cast<AttributableSceneObjectInstance*>(
      const_cast<engine::Object*>(deviceAttribute->Value().AsObjectOrNull()));
  if (!device) return;
  device->GetTransform().SetParent(nullptr, true);
  auto bodyAttribute = device->GetAttribute<StaticsTag, RigidbodyAttribute>();
  auto colliderAttribute = device->GetAttribute<StaticsTag, ColliderAttribute>();
  if (colliderAttribute && colliderAttribute->Value()) colliderAttribute->Value()->SetEnabled(true);
  engine::Rigidbody* body = bodyAttribute ? bodyAttribute->Value().Get() : nullptr;
  if (!body) return;
  // Forces do not move a kinematic body, so this has to come before the pushes.
  body->SetKinematic(false);
  body->SetUseGravity(true);
  const glm::vec3 dir = SafeNormalize(SafeNormalize(lastHitForce) + glm::vec3(0, 1, 0) * 0.85f);
  body->AddForce(dir * 6.5f, engine::ForceMode::Impulse);
  body->AddTorque(dir * 4.0f, engine::ForceMode::Force);
}

// Shakes the body with impulses that fade in a straight line. The defaults give seven rounds, at
// 0, 0.3 and so on up to 1.8 s, with strength falling from 3 to 0.3. Time is counted in whole
// intervals, not measured.
engine::Async<> AnimationFollowCore::StartDeathBounceEffect(engine::CancelToken token) {
  auto& random = engine::Engine::Current().random;
  float elapsed = 0;
  while (elapsed < _deathBounceDuration && !token.IsCancelled() && IsActiveAndEnabled()) {
    for (auto& body : _setup->SlaveRigidbodies()) {
      if (!body) continue;
      const float x = random.Range(-2.5f, 2.5f);
      const float y = random.Range(0.2f, 5.0f);
      const float z = random.Range(-2.5f, 2.5f);
      // The loop condition ensures that the duration is above zero here.
      const float q = std::clamp(elapsed / _deathBounceDuration, 0.0f, 1.0f);
      body->AddForce(SafeNormalize({x, y, z}) * (_deathBounceForce * (1 - q)), engine::ForceMode::Impulse);
    }
    co_await engine::Delay(_bounceInterval, token);
    elapsed += _bounceInterval;
  }
}

// The normal follow is off after death, so the animated root is carried along with the physical
// hips until the component is disabled.
engine::Async<> AnimationFollowCore::FollowHips(engine::CancelToken token) {
  while (!token.IsCancelled() && IsActiveAndEnabled()) {
    const auto& bodies = _setup->SlaveRigidbodies();
    if (_setup->Master() && !bodies.empty() && bodies[0]) _setup->Master()->SetPosition(bodies[0]->Position());
    co_await engine::NextFrame(token);
  }
}

// Recoveries still running are cancelled here too, for a fighter that is removed without having
// been killed.
void AnimationFollowCore::Destroyed() {
  if (_hitSystemController) _hitSystemController->CancelAllRecoveries();
  if (_limbWeightController) _limbWeightController->CancelAllLimbRecoveries();
}

}  // namespace game
