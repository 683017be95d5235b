/*
 * Raises the ragdoll's blend weight over time, with one recovery current at once. StartRecovery
 * passes Admit, waits out a fall, then registers a cancel source and type and awaits
 * PerformRecovery, which moves the weight frame by frame. That source identifies the current
 * recovery: stopping cancels and drops it, and IsRecovering tests for it.
 */
#include "ragdoll/weight_recovery_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"
#include "ragdoll/ground_checker.h"
#include "ragdoll/recovery_controller.h"

DESCRIBE(game::WeightRecoveryController, engine::Component, NAMESPACE("Implementations.Ragdoll"));

namespace game {

void WeightRecoveryController::Initialize(AnimationFollowSetup& setup) {
  _core = setup.Core();
  _recoveryController = setup.GetRecoveryController();
  _groundChecker = setup.GetGroundChecker();
}

// Both refusals come before the stop, so a rejected request leaves the running recovery alone. A
// recoil is also refused while another recoil runs.
bool WeightRecoveryController::Admit(RecoveryType type) {
  if (type == RecoveryType::Recoil && _currentRecoveryType != RecoveryType::Null) return false;
  if (_core && _core->IsDead()) return false;
  StopCurrentRecovery();
  return true;
}

engine::Async<> WeightRecoveryController::StartRecovery(RecoveryType type, float target, float delay, float duration,
                                                        engine::Curve curve, bool resetPosition,
                                                        bool canRepositionTowardsEnemy) {
  if (!Admit(type)) co_return;
  // During this wait the request is not yet current, so IsRecovering does not report it and
  // StopCurrentRecovery does not cancel it.
  if (_groundChecker && _groundChecker->IsFalling()) {
    GroundChecker* checker = _groundChecker;
    co_await engine::WaitWhile([checker] { return checker->IsFalling(); });
    // Another recovery may have become current during the wait: the same rules decide again.
    if (!Admit(type)) co_return;
  }
  auto source = std::make_shared<engine::CancelSource>();
  _currentRecoveryTokenSource = source;
  _currentRecoveryType = type;
  // Cancellation ends the recovery quietly; another exception is held until the state below is
  // cleared, then passed on.
  std::exception_ptr failure;
  try {
    co_await PerformRecovery(target, delay, duration, std::move(curve), resetPosition, canRepositionTowardsEnemy,
                             source->Token());
  } catch (const engine::Cancelled&) {
  } catch (...) {
    failure = std::current_exception();
  }
  // A newer recovery may have installed its own source by now, and clearing that would make it
  // look finished while it runs.
  if (_currentRecoveryTokenSource == source) {
    _currentRecoveryTokenSource.reset();
    _currentRecoveryType = RecoveryType::Null;
  }
  if (failure) std::rethrow_exception(failure);
}

void WeightRecoveryController::StopCurrentRecovery() {
  if (!_currentRecoveryTokenSource || _currentRecoveryTokenSource->IsCancelled()) return;
  _currentRecoveryTokenSource->Cancel();
  _currentRecoveryTokenSource.reset();
  _currentRecoveryType = RecoveryType::Null;
}

engine::Async<> WeightRecoveryController::PerformRecovery(float target, float delay, float duration,
                                                          engine::Curve curve, bool resetPosition,
                                                          bool canRepositionTowardsEnemy, engine::CancelToken token) {
  // Recoveries only raise the weight: at 0.8 with a target of 0.5 nothing happens.
  if (_core->BlendWeight() >= target) co_return;
  if (resetPosition && _recoveryController) _recoveryController->RepositionMaster(canRepositionTowardsEnemy);
  if (delay > 0) co_await engine::Delay(delay, token);
  // Death or another change of weight during the delay can make the recovery pointless, so both
  // are tested again.
  if (_core->IsDead() || _core->BlendWeight() >= target) co_return;
  if (resetPosition && _recoveryController) _recoveryController->RepositionMaster(canRepositionTowardsEnemy);
  const float start = _core->BlendWeight();
  float elapsed = 0;
  // A duration of zero skips the loop, and with it the division by duration, and goes straight to
  // the target.
  while (elapsed < duration && !_core->IsJumping()) {
    token.ThrowIfCancelled();
    elapsed += engine::Engine::Current().time.DeltaTime();
    const float c = std::clamp(curve.Evaluate(elapsed / duration), 0.0f, 1.0f);
    // From 0.2 to a target of 1, a curve value of 0.5 gives 0.6.
    _core->SetBlendWeight(start + c * (target - start));
    co_await engine::NextFrame(token);
  }
  // Lands exactly on the target whatever the curve's last value; a jump leaves the weight as it
  // stands.
  if (!_core->IsJumping()) _core->SetBlendWeight(target);
}

}  // namespace game
