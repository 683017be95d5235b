/*
 * Steers the master's root transform while the fighter is alive. Tick turns it toward the
 * opponent, except in a jump, and RepositionMaster moves it only when another component asks, as
 * the recoil of a fallen shooter does. Both work on the master and opponent transforms held by the
 * setup, so nothing happens until Initialize has stored it.
 */
#include "ragdoll/recovery_controller.h"

#include "engine/core/engine.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"
#include "ragdoll/ground_checker.h"

DESCRIBE(game::RecoveryController, engine::Component, EDITOR_FIELD(_slaveHips), EDITOR_FIELD(_slaveSpine),
         EDITOR_FIELD(_slaveSpine2), EDITOR_FIELD(_masterHips), EDITOR_FIELD(_masterAnimator),
         EDITOR_FIELD(_enemyTrackingSpeed), EDITOR_FIELD(_rotationOffset), EDITOR_FIELD(_useYAxisOnly),
         EDITOR_FIELD(_minDistanceToTrack), EDITOR_FIELD(_simpleRecoveryDelay), EDITOR_FIELD(_simpleRecoveryDuration),
         EDITOR_FIELD(_recoveryBlendCurve), EDITOR_FIELD(_ragdollRotationForce), EDITOR_FIELD(_orientationCheckDelay),
         EDITOR_FIELD(_groundOffset), EDITOR_FIELD(_groundLayers), EDITOR_FIELD(_raycastOffsetHeight),
         EDITOR_FIELD(_groundCastRadius), EDITOR_FIELD(_defaultBlendWeight), NAMESPACE("Implementations.Ragdoll"));

namespace game {

void RecoveryController::Initialize(AnimationFollowSetup& setup) {
  _setup = &setup;
  _groundChecker = setup.GetGroundChecker();
  _core = setup.Core();
}

void RecoveryController::Tick() {
  if (!_setup || !_core || _core->IsJumping() || _core->IsDead()) return;
  // Without an opponent there is nothing to face.
  if (engine::Transform* enemy = _setup->EnemyTransform()) RotateMasterTowardsTarget(enemy->Position());
}

void RecoveryController::RotateMasterTowardsTarget(glm::vec3 targetPosition) {
  engine::Transform* master = _setup->Master();
  if (!master) return;
  glm::vec3 d = targetPosition - master->Position();
  // This distance still includes height, whereas the second check sees the flattened vector: an
  // opponent straight overhead passes the first but leaves no direction to look in.
  if (glm::length(d) < _minDistanceToTrack) return;
  if (_useYAxisOnly) d.y = 0;
  if (glm::length(d) < 0.01f) return;
  const glm::quat look = engine::LookRotation(SafeNormalize(d), {0, 1, 0});
  const glm::quat goal = look * glm::angleAxis(glm::radians(_rotationOffset), glm::vec3(0, 1, 0));
  float rate = _enemyTrackingSpeed;
  if (_core->IsRecovering()) rate *= 0.5f;
  // At rate 2 a 0.02 s frame covers 0.04 of the remaining turn, or 0.02 while recovering. The cap
  // at 1 keeps a long frame from turning past the goal.
  const float t = std::min(rate * engine::Engine::Current().time.DeltaTime(), 1.0f);
  master->SetRotation(glm::slerp(master->Rotation(), goal, t));
}

void RecoveryController::RepositionMaster(bool canRepositionTowardsEnemy) {
  if (!_setup || (_core && _core->IsDead())) return;
  engine::Transform* master = _setup->Master();
  if (!master || !_slaveHips) return;
  const glm::vec3 old = master->Position();
  const glm::vec3 hips = _slaveHips->Position();
  const glm::vec3 p = _setup->GetLineProjector().ProjectPosition({hips.x, old.y, hips.z});
  glm::vec3 next{p.x, GetGroundHeight(p, 30) + _groundOffset, p.z};
  // Without permission to approach, a move that would shorten the horizontal distance to the
  // opponent is dropped whole, height included. With the opponent at x = 0 and the master at x =
  // 3, hips at x = 2 leave it in place, while hips at x = 4 move it.
  if (!canRepositionTowardsEnemy) {
    if (engine::Transform* enemy = _setup->EnemyTransform()) {
      const glm::vec3 e = enemy->Position();
      auto flat = [](glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); };
      if (flat(e, next) < flat(e, old)) next = old;
    }
  }
  master->SetPosition(next);
}

// The cast starts at world height y, not at position.y, so y must lie above the ground sought.
// Without a hit or a ground checker the height is 0.
float RecoveryController::GetGroundHeight(glm::vec3 position, float y) const {
  auto hit = engine::Engine::Current().physics().SphereCast({position.x, y, position.z}, _groundCastRadius, {0, -1, 0},
                                                            100, _groundLayers);
  if (hit) return hit->point.y;
  return _groundChecker ? _groundChecker->GroundPosition().y : 0;
}

}  // namespace game
