/*
 * Polls for ground under a fighter and turns noisy single casts into two steady events. Enable
 * starts one CheckGround loop, which casts from the legs and hips, counts hits and misses in a
 * row, and flips the falling state only when a count is long enough. A found ground also makes the
 * recovery controller reposition the master before the event is raised.
 */
#include "ragdoll/ground_checker.h"

#include "engine/core/engine.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"
#include "ragdoll/recovery_controller.h"

DESCRIBE(game::GroundChecker, engine::Component, EDITOR_FIELD(_core), EDITOR_FIELD(_leftLegTransform),
         EDITOR_FIELD(_rightLegTransform), EDITOR_FIELD(_hipsTransform), EDITOR_FIELD(_groundLayers),
         EDITOR_FIELD(_checkRadius), EDITOR_FIELD(_checkDistance), EDITOR_FIELD(_checkInterval),
         EDITOR_FIELD(_requiredChecksToGround), EDITOR_FIELD(_requiredChecksToFall),
         NAMESPACE("Implementations.Ragdoll"));

namespace game {

void GroundChecker::Initialize(AnimationFollowSetup& setup) { _recoveryController = setup.GetRecoveryController(); }

void GroundChecker::Enable() {
  _isFalling = false;
  // A fresh loop per enabled spell, counting from nothing; the previous spell's loop has ended with its token.
  _consecutiveGroundChecks = 0;
  _consecutiveFallChecks = 0;
  CheckGround(WhileEnabled());
}

std::optional<glm::vec3> GroundChecker::Cast(engine::Transform* from) const {
  if (!from) return std::nullopt;
  // Lifting the origin by the radius puts the sphere's lowest point at the transform. With the
  // default distance of 2 it reaches 2 m below it.
  auto hit = engine::Engine::Current().physics().SphereCast(from->Position() + glm::vec3(0, _checkRadius, 0),
                                                            _checkRadius, {0, -1, 0}, _checkDistance, _groundLayers);
  if (!hit) return std::nullopt;
  return hit->point;
}

engine::Async<> GroundChecker::CheckGround(engine::CancelToken token) {
  for (;;) {
    if (_isDestroyed || !IsActiveAndEnabled() || token.IsCancelled()) co_return;
    if (_core && _core->IsJumping()) {
      // A jump isn't a fall: both counts start again after it, while the falling state stays as it
      // was.
      _consecutiveGroundChecks = 0;
      _consecutiveFallChecks = 0;
      co_await engine::Delay(_checkInterval, token);
      continue;
    }
    const auto left = Cast(_leftLegTransform.Get());
    const auto right = Cast(_rightLegTransform.Get());
    std::optional<glm::vec3> hips;
    // The hips are needed only when a leg misses, and their point is used only when both do.
    if (!(left && right)) hips = Cast(_hipsTransform.Get());
    if (!left && !right && !hips) {
      _consecutiveGroundChecks = 0;
      ++_consecutiveFallChecks;
      const bool suspended = _core && (_core->IsRecovering() || _core->IsJumping());
      // With the defaults, the fifth miss in a row reports the fall, about 0.4 s after the first.
      // During a recovery the misses still count, so a fall can be reported at the first check
      // after it ends.
      if (!_isFalling && _consecutiveFallChecks >= _requiredChecksToFall && !suspended) {
        _isFalling = true;
        OnGroundLost.Raise();
      }
    } else {
      ++_consecutiveGroundChecks;
      _consecutiveFallChecks = 0;
      if (left && right) {
        _groundPosition = (*left + *right) * 0.5f;
      } else {
        _groundPosition = left ? *left : right ? *right : *hips;
      }
      if (_isFalling && _consecutiveGroundChecks >= _requiredChecksToGround) {
        _isFalling = false;
        if (_recoveryController) _recoveryController->RepositionMaster(true);
        OnGroundFound.Raise();
      }
    }
    co_await engine::Delay(_checkInterval, token);
  }
}

}  // namespace game
