/*
 * Keeps a map from limb index to follow weight and the coroutines that bring lowered weights back
 * to 1. Hits write the map directly; StartLimbRecovery then cancels the limb's previous recovery,
 * stores a new cancel source and runs RecoverLimbBlendWeight with its token.
 * PhysicsAnimationController takes weights in such a map and scales each limb's pull by them.
 */
#include "ragdoll/limb_weight_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"

DESCRIBE(game::LimbWeightController, engine::Component, EDITOR_FIELD(_limbRecoveryCurve), EDITOR_FIELD(_boneLimits),
         NAMESPACE("Implementations.Ragdoll"));

namespace game {

void LimbWeightController::Initialize(AnimationFollowSetup& setup) {
  _setup = &setup;
  _core = setup.Core();
}

void LimbWeightController::InitializeLimbBlendWeights() {
  _limbBlendWeights.clear();
  if (!_setup) return;
  for (size_t k = 0; k < _setup->SlaveRigidTransforms().size(); ++k) _limbBlendWeights[int(k)] = 1;
}

// A limb without an entry counts as following fully.
float LimbWeightController::Weight(int limbIndex) const {
  auto it = _limbBlendWeights.find(limbIndex);
  return it == _limbBlendWeights.end() ? 1.0f : it->second;
}

// The first setting whose name occurs anywhere in the bone's name wins, so their order matters. A
// floor of 0.4 turns a target of 0.2 into 0.4 and leaves 0.6 alone.
float LimbWeightController::GetLimitedBlendWeight(int i, float t) const {
  if (!_setup || i < 0 || size_t(i) >= _setup->SlaveRigidTransforms().size()) return t;
  engine::Transform* bone = _setup->SlaveRigidTransforms()[i].Get();
  if (!bone) return t;
  const std::string& name = bone->Name();
  for (const BoneLimitSettings& limit : _boneLimits)
    if (name.find(limit.BoneName) != std::string::npos) return std::max(limit.MinBlendWeight, t);
  return t;
}

void LimbWeightController::ApplyLimbHit(int i, float r) {
  // Taking the minimum keeps a weak hit from raising a limb: at 0.3, a hit to 0.5 leaves 0.3.
  _limbBlendWeights[i] = std::min(Weight(i), GetLimitedBlendWeight(i, r));
}

// The hit limb itself is skipped, so its weight and recovery are left to the caller.
void LimbWeightController::ApplyAdjacentLimbEffects(int i, float dist, float delay, float duration, float r) {
  const auto& bones = _setup->SlaveRigidTransforms();
  if (i < 0 || size_t(i) >= bones.size() || !bones[i]) return;
  const glm::vec3 hit = bones[i]->Position();
  for (size_t k = 0; k < bones.size(); ++k) {
    if (int(k) == i || !bones[k]) continue;
    if (glm::distance(bones[k]->Position(), hit) >= dist) continue;
    _limbBlendWeights[int(k)] = std::min(Weight(int(k)), GetLimitedBlendWeight(int(k), r));
    StartLimbRecovery(int(k), delay, duration);
  }
}

engine::Async<> LimbWeightController::StartLimbRecovery(int i, float delay, float duration) {
  if (_core && _core->IsDead()) co_return;
  // Two recoveries of one limb would overwrite each other's weight, so the old one is cancelled
  // first.
  if (auto it = _limbRecoveryTokenSources.find(i); it != _limbRecoveryTokenSources.end()) it->second.Cancel();
  engine::CancelSource source;
  _limbRecoveryTokenSources[i] = source;
  co_await RecoverLimbBlendWeight(i, delay, duration, source.Token());
}

engine::Async<> LimbWeightController::RecoverLimbBlendWeight(int i, float delay, float duration,
                                                             engine::CancelToken token) {
  co_await engine::Delay(delay, token);
  // Read after the delay, so the curve starts from the weight the limb has by then. From 0.4, a
  // curve value of 0.5 gives 0.4 + 0.5 · 0.6 = 0.7.
  const float start = Weight(i);
  float elapsed = 0;
  while (elapsed < duration) {
    // Cancellation leaves by exception, so the erase at the end is not reached and cannot remove
    // the source of a recovery that replaced this one.
    token.ThrowIfCancelled();
    elapsed += engine::Engine::Current().time.DeltaTime();
    const float c = std::clamp(_limbRecoveryCurve.Evaluate(elapsed / duration), 0.0f, 1.0f);
    _limbBlendWeights[i] = start + c * (1 - start);
    co_await engine::NextFrame(token);
  }
  // Ends at exactly 1 whatever the curve's last value; a duration of zero skips the loop and comes
  // straight here.
  _limbBlendWeights[i] = 1;
  _limbRecoveryTokenSources.erase(i);
}

void LimbWeightController::ApplyLimbRecoveryForDisplacedLimbs(float delay, float duration) {
  // Counting up to the map's size relies on keys running from 0 without gaps, as
  // InitializeLimbBlendWeights creates them.
  const int n = int(_limbBlendWeights.size());
  for (int k = 0; k < n; ++k)
    if (Weight(k) < 1) StartLimbRecovery(k, delay, duration);
}

bool LimbWeightController::IsAllLimbsStable() const {
  return std::all_of(_limbBlendWeights.begin(), _limbBlendWeights.end(),
                     [](const auto& entry) { return entry.second + 0.15f >= 1; });
}

void LimbWeightController::ResetAllLimbBlendWeights() {
  CancelAllLimbRecoveries();
  for (auto& [k, w] : _limbBlendWeights) w = 1;
}

// Weights stay where the recoveries left them; ResetAllLimbBlendWeights also sets them to 1.
void LimbWeightController::CancelAllLimbRecoveries() {
  for (auto& [k, source] : _limbRecoveryTokenSources) source.Cancel();
  _limbRecoveryTokenSources.clear();
}

// Writes 0 directly, past the per-bone floors that hits respect.
void LimbWeightController::ApplyLimbsKillEffect() {
  if (!_setup) return;
  for (size_t k = 0; k < _setup->SlaveRigidTransforms().size(); ++k) _limbBlendWeights[int(k)] = 0;
}

}  // namespace game
