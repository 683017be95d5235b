/*
 * Turns one shot's RecoilData into a short burst of ragdoll motion. ApplyRecoil reads the data
 * from the device a frame after the call, cancels the previous recoil, then waits for the body
 * push, the shake, the aim kick and the elbow bend together. The parts run as loops that add up
 * delta time, sample a curve and wait for the next frame. They stop through one shared cancel
 * token, except the elbow, which has a source of its own and whose bend carries over from shot to
 * shot. Initialize has to come first, since the parts rely on _core and _setup.
 */
#include "ragdoll/recoil_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "framework/attributes/attributable_instance.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"
#include "ragdoll/recoil_data.h"
#include "ragdoll/recovery_controller.h"
#include "ragdoll/target_follow_controller.h"
#include "ragdoll/weight_recovery_controller.h"
#include "units/gameplay/gameplay_tags.h"

DESCRIBE(game::BoneRecoilModifier, engine::Described, FIELD(BoneName), FIELD(Modifier),
         NAMESPACE("Implementations.Ragdoll"));
DESCRIBE(game::RecoilController, engine::Component, EDITOR_FIELD(_fallRecoilMultiplier), EDITOR_FIELD(_bodyRecoilCurve),
         EDITOR_FIELD(_bodyRecoveryCurve), EDITOR_FIELD(_shakeIntensity), EDITOR_FIELD(_shakeCurve),
         EDITOR_FIELD(_armRecoilCurve), EDITOR_FIELD(_elbowTransform), EDITOR_FIELD(_maxElbowBendAngle),
         EDITOR_FIELD(_elbowBendAxis), EDITOR_FIELD(_elbowBendCurve), EDITOR_FIELD(_elbowReturnCurve),
         EDITOR_FIELD(_boneRecoilModifiers), GETTER("IsRecoiling", IsRecoiling), NAMESPACE("Implementations.Ragdoll"));

namespace game {

// The pointers are fetched from the setup once, so it must already have its core and controllers
// by now. The elbow's current local rotation becomes the rest pose from which later bends are
// measured.
void RecoilController::Initialize(AnimationFollowSetup& setup, TargetFollowController& targetFollowController) {
  _setup = &setup;
  _core = setup.Core();
  _weightRecoveryController = setup.GetWeightRecoveryController();
  _recoveryController = setup.GetRecoveryController();
  _targetFollowController = &targetFollowController;
  if (_elbowTransform) _elbowInitialRotation = _elbowTransform->LocalRotation();
}

// The recoil loops go on using this component's members after every wait, so both sources are
// cancelled when it goes away.
void RecoilController::Destroyed() {
  if (_recoilTokenSource) _recoilTokenSource->Cancel();
  if (_elbowRecoilTokenSource) _elbowRecoilTokenSource->Cancel();
}

// Matches by position in the list, not by bone name; with two modifiers listed, body 5 gets 1 and
// takes the full recoil.
float RecoilController::Modifier(size_t index) const {
  return index < _boneRecoilModifiers.size() ? _boneRecoilModifiers[index].Modifier : 1.0f;
}

// Swallows only the cancellation, so a part cut short counts as finished for WhenAll; any other
// exception still passes through.
engine::Async<> RecoilController::Quietly(engine::Async<> part) {
  try {
    co_await part;
  } catch (const engine::Cancelled&) {
  }
}

engine::Async<> RecoilController::ApplyRecoil(engine::Ref<AttributableSceneObjectInstance> device) {
  co_await engine::NextFrame();
  if (!device || !_setup) co_return;
  auto attribute = device->GetAttribute<CharacteristicsTag, RecoilDataAttribute>();
  if (!attribute || !attribute->Value()) co_return;
  std::shared_ptr<RecoilData> data = attribute->Value();
  // Cancel comes before the new source is stored, because afterwards the old recoil's source can
  // no longer be reached from here.
  if (_recoilTokenSource) _recoilTokenSource->Cancel();
  auto source = std::make_shared<engine::CancelSource>();
  _recoilTokenSource = source;
  _isRecoiling = true;
  const engine::CancelToken token = source->Token();
  std::vector<engine::Async<>> parts;
  parts.push_back(Quietly(ApplyBodyRecoil(token, data)));
  parts.push_back(Quietly(ApplyBodyShake(token, data)));
  parts.push_back(Quietly(ApplyArmRecoil(token, data)));
  parts.push_back(Quietly(ApplyElbowRecoil(token, data)));
  co_await engine::WhenAll(std::move(parts));
  // A newer shot owns the flag once it has replaced this recoil.
  if (_recoilTokenSource == source) _isRecoiling = false;
}

engine::Async<> RecoilController::ApplyBodyRecoil(engine::CancelToken token, std::shared_ptr<RecoilData> data) {
  if (_core->IsJumping() || _core->IsDead()) co_return;
  glm::vec3 toEnemy{0};  // no opponent: nothing to push away from
  if (engine::Transform* enemy = _setup->EnemyTransform(); enemy && _setup->Master())
    toEnemy = SafeNormalize(enemy->Position() - _setup->Master()->Position());
  const glm::vec3 forward = _setup->Slave() ? _setup->Slave()->Forward() : glm::vec3(0, 0, 1);
  // Facing the opponent, both terms point the same way and their sum of length 2 is normalised
  // back to 1. Without an opponent the push goes straight back; facing exactly away, the terms
  // cancel out and there is no push.
  const glm::vec3 direction = SafeNormalize(-forward - toEnemy);
  float force = data->BodyRecoilForce();
  if (!_core->IsStand() || _core->IsRecovering()) force *= _fallRecoilMultiplier;
  // A body already at or below the recoil weight keeps its weight, and no recovery is started for
  // it. Otherwise the recovery gets what the delay leaves of the push time: a duration of 0.5 s
  // and a delay of 0.35 s leave 0.15 s.
  if (_core->BlendWeight() > data->BodyWeight()) {
    _core->TryReduceBlendWeight(data->BodyWeight());
    if (_weightRecoveryController)
      _weightRecoveryController->StartRecovery(WeightRecoveryController::RecoveryType::Recoil, _core->DefaultBlend(),
                                               data->BodyDelay(), data->BodyDuration() - data->BodyDelay(),
                                               _bodyRecoveryCurve, !_core->IsStand(), false);
  }
  if (!_core->IsStand() && _recoveryController) _recoveryController->RepositionMaster(false);
  const float duration = data->BodyDuration();
  float elapsed = 0;
  // A duration of 0 skips the loop, so elapsed / duration never divides by zero. Death ends the
  // push at the next frame, while a jump is checked only at the start.
  while (elapsed < duration && !_core->IsDead()) {
    const float dt = engine::Engine::Current().time.DeltaTime();
    elapsed += dt;
    const auto& bodies = _setup->SlaveRigidbodies();
    // Scaling by dt spreads the push over time: force 210, a curve value of 1 and a 0.02 s frame
    // add 4.2 m/s to a body with modifier 1.
    for (size_t j = 0; j < bodies.size(); ++j)
      if (bodies[j])
        bodies[j]->AddForce(direction * force * _bodyRecoilCurve.Evaluate(elapsed / duration) * dt * Modifier(j),
                            engine::ForceMode::VelocityChange);
    co_await engine::NextFrame(token);
  }
}

engine::Async<> RecoilController::ApplyBodyShake(engine::CancelToken token, std::shared_ptr<RecoilData> data) {
  if (_core->IsJumping() || _core->IsDead()) co_return;
  auto& random = engine::Engine::Current().random;
  const float duration = data->ShakeDuration();
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Engine::Current().time.DeltaTime();
    // One random vector is drawn per frame and shared by all bodies, so they jolt in the same
    // direction and differ only by their modifier.
    const glm::vec3 r{random.Range(-_shakeIntensity.x, _shakeIntensity.x),
                      random.Range(-_shakeIntensity.y, _shakeIntensity.y),
                      random.Range(-_shakeIntensity.z, _shakeIntensity.z)};
    const float envelope = _shakeCurve.Evaluate(elapsed / duration);
    const auto& bodies = _setup->SlaveRigidbodies();
    for (size_t j = 0; j < bodies.size(); ++j)
      if (bodies[j]) bodies[j]->AddForce(r * envelope * Modifier(j), engine::ForceMode::VelocityChange);
    co_await engine::NextFrame(token);
  }
}

// ChangeAngle gets only the progress made since the last frame, so the steps add up to the angle
// times the current progress. With 25 degrees and progress going 0, 0.2, 0.5, the calls pass 5 and
// then 7.5 degrees. Dividing by the range makes a curve from 2 to 6 kick as far as one from 0 to
// 1.
engine::Async<> RecoilController::ApplyArmRecoil(engine::CancelToken token, std::shared_ptr<RecoilData> data) {
  if (_core->IsDead() || !_targetFollowController) co_return;
  const float angle = data->ArmRecoilAngle();
  const float duration = data->ArmDuration();
  const float c0 = _armRecoilCurve.Evaluate(0);
  const float range = _armRecoilCurve.Evaluate(1) - c0;
  if (range == 0) co_return;  // a flat curve has no kick
  float previous = c0;
  float elapsed = 0;
  while (elapsed < duration && !token.IsCancelled()) {
    elapsed += engine::Engine::Current().time.DeltaTime();
    const float c = _armRecoilCurve.Evaluate(elapsed / duration);
    _targetFollowController->ChangeAngle(angle * ((c - c0) / range - (previous - c0) / range));
    previous = c;
    co_await engine::NextFrame(token);
  }
}

// The shot's token is unused here; the bend stops through _elbowRecoilTokenSource, which the next
// bend and Destroyed cancel.
engine::Async<> RecoilController::ApplyElbowRecoil(engine::CancelToken, std::shared_ptr<RecoilData> data) {
  if (!_elbowTransform || _core->IsDead()) co_return;
  if (_elbowRecoilTokenSource) _elbowRecoilTokenSource->Cancel();
  auto source = std::make_shared<engine::CancelSource>();
  _elbowRecoilTokenSource = source;
  // Bends of quick shots add up to the cap: 10 degrees on top of a remaining 5 gives 15, while 45
  // from rest is cut to 30 at the default maximum.
  const float target = std::min(_maxElbowBendAngle, data->ElbowBendAngle() + _currentElbowBend);
  try {
    co_await BendElbow(_currentElbowBend, target, data->ElbowBendDuration(), _elbowBendCurve, source->Token());
    co_await BendElbow(_currentElbowBend, _defaultElbowBend, data->ElbowReturnDuration(), _elbowReturnCurve,
                       source->Token());
  } catch (...) {  // NOLINT(bugprone-empty-catch)
    // A newer shot's bend or a lost elbow ends this one.
  }
}

// The start is passed by value, so writing _currentElbowBend in the loop does not move it.
// Clamping b keeps the bend between start and target even if the curve overshoots.
engine::Async<> RecoilController::BendElbow(float start, float target, float duration, engine::Curve curve,
                                            engine::CancelToken token) {
  float elapsed = 0;
  while (elapsed < duration && !token.IsCancelled()) {
    elapsed += engine::Engine::Current().time.DeltaTime();
    const float b = std::clamp(curve.Evaluate(elapsed / duration), 0.0f, 1.0f);
    _currentElbowBend = start + b * (target - start);
    // Built from the rest rotation each frame rather than from the last pose, so turns do not
    // accumulate.
    _elbowTransform->SetLocalRotation(_elbowInitialRotation *
                                      glm::angleAxis(glm::radians(-_currentElbowBend), _elbowBendAxis));
    co_await engine::NextFrame(token);
  }
}

}  // namespace game
