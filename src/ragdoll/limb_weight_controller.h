#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "ragdoll/ragdoll_types.h"

namespace game {

class AnimationFollowSetup;
class AnimationFollowCore;

/// Each rigid limb's own follow strength, from 0 to 1. Hits lower a limb and its neighbours, never below a per-bone
/// floor; each lowered limb recovers to 1 along a curve after a delay, one recovery per limb at a time.
class LimbWeightController final : public engine::Component {
  DESCRIBED(LimbWeightController);

 public:
  void Initialize(AnimationFollowSetup& setup);
  void InitializeLimbBlendWeights();
  float GetLimitedBlendWeight(int limbIndex, float targetWeight) const;
  void ApplyLimbHit(int hitLimbIndex, float limbBlendReduction);
  void ApplyAdjacentLimbEffects(int hitLimbIndex, float adjacentLimbDistance, float delay, float duration,
                                float blendReduction);
  /// Fire-and-forget: replaces any running recovery of the limb.
  engine::Async<> StartLimbRecovery(int limbIndex, float delay, float duration);
  engine::Async<> RecoverLimbBlendWeight(int limbIndex, float delay, float duration, engine::CancelToken token);
  void ApplyLimbRecoveryForDisplacedLimbs(float delay, float duration);
  /// Every limb at about 0.85 or above.
  bool IsAllLimbsStable() const;
  void ResetAllLimbBlendWeights();
  void CancelAllLimbRecoveries();
  void ApplyLimbsKillEffect();

  const std::unordered_map<int, float>& LimbBlendWeights() const { return _limbBlendWeights; }
  float Weight(int limbIndex) const;
  size_t RunningRecoveries() const { return _limbRecoveryTokenSources.size(); }
  void SetBoneLimits(std::vector<BoneLimitSettings> limits) { _boneLimits = std::move(limits); }

 private:
  void Destroyed() override { CancelAllLimbRecoveries(); }

  engine::Curve _limbRecoveryCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  std::vector<BoneLimitSettings> _boneLimits;
  AnimationFollowCore* _core = nullptr;
  AnimationFollowSetup* _setup = nullptr;
  std::unordered_map<int, float> _limbBlendWeights;
  std::unordered_map<int, engine::CancelSource> _limbRecoveryTokenSources;
};

}  // namespace game
