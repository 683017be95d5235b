/*
 * Decides how a fighter's body reacts to a hit and runs that reaction over time. Initialize must
 * come first, since Hit uses the core and the setup unchecked. Hit caps the force, bends it away
 * from the opponent, finds the nearest limb and counts the hit; the limb and the count then choose
 * between HandleLimbHit and HandleFullFall. The hit count, the full-fall flag and the cancellable
 * counter reset are shared by these paths, so a change to one of them affects the others.
 */
#include "ragdoll/hit_system_controller.h"

#include "engine/core/engine.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"
#include "ragdoll/limb_weight_controller.h"
#include "ragdoll/physics_animation_controller.h"
#include "ragdoll/recovery_controller.h"
#include "ragdoll/weight_recovery_controller.h"

DESCRIBE(game::HitSystemController, engine::Component, EDITOR_FIELD(_maxHitsBeforeFall),
         EDITOR_FIELD(_hitCounterResetTime), EDITOR_FIELD(_fallForceModifier), EDITOR_FIELD(_maxForcePerTimeWindow),
         EDITOR_FIELD(_forceAccumulationWindow), EDITOR_FIELD(_adjacentLimbDistance),
         EDITOR_FIELD(_hitGlobalBlendReduction), EDITOR_FIELD(_hitRecoveryDelay), EDITOR_FIELD(_hitRecoveryDuration),
         EDITOR_FIELD(_hitRecoveryCurve), EDITOR_FIELD(_limbHitBlendReduction),
         EDITOR_FIELD(_adjacentLimbBlendReduction), EDITOR_FIELD(_limbRecoveryDelay),
         EDITOR_FIELD(_limbRecoveryDuration), EDITOR_FIELD(_jumpHitForceMultiplier),
         EDITOR_FIELD(_landingVelocityThreshold), EDITOR_FIELD(_landingAngularVelocityThreshold),
         EDITOR_FIELD(_landingMaxDuration), NAMESPACE("Implementations.Ragdoll"));

namespace game {

using RecoveryType = WeightRecoveryController::RecoveryType;

void HitSystemController::Initialize(AnimationFollowSetup& setup) {
  _setup = &setup;
  _core = setup.Core();
  _limbWeightController = setup.GetLimbWeightController();
  _recoveryController = setup.GetRecoveryController();
  _weightRecoveryController = setup.GetWeightRecoveryController();
}

bool HitSystemController::IsHitRecovering() const {
  // A recovery after a fall runs on the same controller, so the type must be checked too.
  return _weightRecoveryController && _weightRecoveryController->IsRecovering() &&
         _weightRecoveryController->CurrentRecoveryType() == RecoveryType::Hit;
}

glm::vec3 HitSystemController::LimitForceAccumulation(glm::vec3 force) {
  const double t = engine::Engine::Current().time.Now();
  const float m = glm::length(force);
  // The window is fixed, not sliding: it opens with the first force after the old one has run out,
  // and its total starts from zero.
  if (t - _lastForceResetTime > _forceAccumulationWindow) {
    _accumulatedForce = 0;
    _lastForceResetTime = t;
  }
  if (m + _accumulatedForce <= _maxForcePerTimeWindow) {
    _accumulatedForce += m;
    return force;
  }
  // Only the part that still fits is let through, in the same direction: with a limit of 100 and
  // 70 already used, a force of 50 comes back as 30, and later ones in the window as zero. The
  // length m is above zero here, as a zero force either fits above or finds no room.
  const float room = _maxForcePerTimeWindow - _accumulatedForce;
  if (room <= 0) return glm::vec3(0);
  _accumulatedForce = _maxForcePerTimeWindow;
  return force * room / m;
}

engine::Async<> HitSystemController::Hit(glm::vec3 force, glm::vec3 position) {
  glm::vec3 f = LimitForceAccumulation(force);
  // A hit with almost no force left is dropped before it is counted or recorded, so a burst past
  // the limit doesn't bring a fall nearer.
  if (glm::length(f) < 0.1f) co_return;
  // Applied after the cap, so a jumping fighter can take more than the window's limit: 100 becomes
  // 110 by default.
  if (_core->IsJumping()) f *= _jumpHitForceMultiplier;
  // Turned halfway away from the opponent; with no opponent the away direction is zero.
  glm::vec3 away{0};
  if (engine::Transform* enemy = _setup->EnemyTransform(); enemy && _setup->Master())
    away = SafeNormalize(_setup->Master()->Position() - enemy->Position());
  const glm::vec3 d = SafeNormalize((away + SafeNormalize(f)) * 0.5f);
  // Only the direction changes; the length stays that of the capped force.
  f = glm::length(f) * d;
  _lastHitForce = f;
  _lastHitPosition = position;
  const int i = FindClosestLimbIndex(position);
  ++_currentHitCount;
  _weightRecoveryController->StopCurrentRecovery();
  const bool leg = IsLegOrHips(i);
  // With the default of 4, the first three hits above the legs are limb hits and the fourth starts
  // a fall. While a fall runs, such hits stay limb hits whatever the count. A hit on the legs or
  // hips goes on to the sweep below without waiting for the count, unless this branch finds the
  // fighter jumping or dead.
  if (_currentHitCount < _maxHitsBeforeFall || _isFullFall) {
    if (!leg || _core->IsJumping() || _core->IsDead()) {
      HandleLimbHit(f, position, i);
      StartHitCounterReset();
      co_return;
    }
  } else if (!leg) {
    co_await HandleFullFall(f, position);
    co_return;
  }
  // A force of 100 gives 55 to the other leg now and 90, before the fall modifier, at the hit
  // point a frame later. The hips have no partner, so a hit there only starts the fall.
  ApplyBothLegsEffect(i, f * 0.55f);
  co_await HandleFullFall(f * 0.9f, position);
}

int HitSystemController::FindClosestLimbIndex(glm::vec3 position) const {
  if (!_setup) return -1;
  const auto& bones = _setup->SlaveRigidTransforms();
  int best = -1;
  float bestDistance = 0;
  for (size_t k = 0; k < bones.size(); ++k) {
    if (!bones[k]) continue;
    const float d = glm::distance(bones[k]->Position(), position);
    // The index also serves the limb type list, so skipped null bones must keep their place in the
    // count.
    if (best < 0 || d < bestDistance) best = int(k), bestDistance = d;
  }
  return best;
}

bool HitSystemController::IsLegOrHips(int i) const {
  const auto& types = _setup->LimbTypes();
  if (i < 0 || size_t(i) >= types.size()) return false;
  switch (types[i]) {
    case LimbType::Hips:
    case LimbType::LeftUpLeg:
    case LimbType::RightUpLeg:
    case LimbType::LeftLeg:
    case LimbType::RightLeg:
      return true;
    default:
      return false;
  }
}

void HitSystemController::HandleLimbHit(glm::vec3 force, glm::vec3 position, int i) {
  if (auto* physics = _setup->PhysicsController()) physics->ApplyHitForce(force, position);
  // A jumping or dead body is pushed but keeps its blend weights and recoveries.
  if (_core->IsJumping() || _core->IsDead()) return;
  // This also cancels the pending counter reset; Hit starts a new one after this method returns.
  CancelAllRecoveries();
  _core->TryReduceBlendWeight(_hitGlobalBlendReduction);
  if (i >= 0 && _limbWeightController) {
    _limbWeightController->ApplyLimbHit(i, _limbHitBlendReduction);
    _limbWeightController->ApplyAdjacentLimbEffects(i, _adjacentLimbDistance, _limbRecoveryDelay, _limbRecoveryDuration,
                                                    _adjacentLimbBlendReduction);
    _limbWeightController->StartLimbRecovery(i, _limbRecoveryDelay, _limbRecoveryDuration);
  }
  StartMasterRecovery();
}

engine::Async<> HitSystemController::StartMasterRecovery() {
  if (_core->IsDead()) co_return;
  co_await _weightRecoveryController->StartRecovery(RecoveryType::Hit, _core->DefaultBlend(), _hitRecoveryDelay,
                                                    _hitRecoveryDuration, _hitRecoveryCurve, true, false);
}

engine::Async<> HitSystemController::HandleFullFall(glm::vec3 force, glm::vec3 position) {
  if (_core->IsDead()) co_return;
  // Set before the first wait, so that hits arriving in the coming frames already see the fall.
  _isFullFall = true;
  std::exception_ptr failure;
  try {
    force *= _fallForceModifier;
    CancelAllRecoveries();
    co_await engine::NextFrame();
    if (auto* physics = _setup->PhysicsController()) physics->ApplyHitForce(force, position);
    _core->TryReduceBlendWeight(0);
    // WaitForLanding ends as soon as it finds every body slow, so these frames give the push time
    // to show in the velocities.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    co_await WaitForLanding();
    co_await _weightRecoveryController->StartRecovery(RecoveryType::Fall, _core->DefaultBlend(), 0,
                                                      _recoveryController->GetRecoveryDuration(),
                                                      _recoveryController->GetRecoveryCurve(), true, false);
  } catch (...) {
    // The exception is kept until the flag and the count are cleared, then thrown on. Otherwise a
    // failed wait would leave the flag set, and later hits could not add up to a fall.
    failure = std::current_exception();
  }
  _isFullFall = false;
  _currentHitCount = 0;
  if (failure) std::rethrow_exception(failure);
}

void HitSystemController::ApplyBothLegsEffect(int i, glm::vec3 force) {
  const auto& types = _setup->LimbTypes();
  if (i < 0 || size_t(i) >= types.size()) return;
  LimbType partner;
  switch (types[i]) {
    case LimbType::LeftLeg:
      partner = LimbType::RightLeg;
      break;
    case LimbType::RightLeg:
      partner = LimbType::LeftLeg;
      break;
    case LimbType::LeftUpLeg:
      partner = LimbType::RightUpLeg;
      break;
    case LimbType::RightUpLeg:
      partner = LimbType::LeftUpLeg;
      break;
    default:
      return;
  }
  const auto& bones = _setup->SlaveRigidTransforms();
  for (size_t j = 0; j < types.size(); ++j) {
    if (int(j) == i || types[j] != partner) continue;
    // The partner is pushed at its own position, not at the hit point, so the force acts on that
    // leg.
    if (auto* physics = _setup->PhysicsController(); physics && bones[j])
      physics->ApplyHitForce(force, bones[j]->Position());
    return;
  }
}

engine::Async<> HitSystemController::WaitForLanding() {
  if (_core->IsDead()) co_return;
  float timer = 0;
  bool moving = true;
  while (timer < _landingMaxDuration && moving && !_core->IsDead()) {
    moving = false;
    for (auto& body : _setup->SlaveRigidbodies()) {
      if (!body) continue;
      const glm::vec3 v = body->Velocity();
      const glm::vec3 w = body->AngularVelocity();
      // Squared speeds are compared, so the defaults of 2 and 6 mean about 1.41 m/s and 2.45
      // rad/s. One body above either keeps the wait going.
      if (glm::dot(v, v) > _landingVelocityThreshold || glm::dot(w, w) > _landingAngularVelocityThreshold) {
        moving = true;
        break;
      }
    }
    timer += engine::Engine::Current().time.DeltaTime();
    co_await engine::NextFrame();
  }
}

void HitSystemController::CancelAllRecoveries() {
  CancelHitCounterReset();
  if (_weightRecoveryController) _weightRecoveryController->StopCurrentRecovery();
}

void HitSystemController::StartHitCounterReset() {
  // Hits spread out over longer than the reset time never add up to a fall. A limb hit on a jumping or dead fighter
  // cancels nothing itself, so the reset it replaces is cancelled here: left running, it would zero a later count.
  CancelHitCounterReset();
  _hitCounterResetTokenSource = std::make_shared<engine::CancelSource>();
  ResetHitCounterAfterDelayAsync(_hitCounterResetTokenSource->Token());
}

void HitSystemController::CancelHitCounterReset() {
  if (!_hitCounterResetTokenSource || _hitCounterResetTokenSource->IsCancelled()) return;
  _hitCounterResetTokenSource->Cancel();
  _hitCounterResetTokenSource.reset();
}

engine::Async<> HitSystemController::ResetHitCounterAfterDelayAsync(engine::CancelToken token) {
  // With a reset time of zero or less, the count is cleared without a wait.
  if (_hitCounterResetTime > 0) co_await engine::Delay(_hitCounterResetTime, token);
  // A cancelled reset must stop here: going on would clear the count and drop the source of a
  // newer reset.
  if (token.IsCancelled()) co_return;
  _currentHitCount = 0;
  _hitCounterResetTokenSource.reset();
}

}  // namespace game
