#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/async.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace game {

class AnimationFollowSetup;
class AnimationFollowCore;
class LimbWeightController;
class RecoveryController;
class WeightRecoveryController;

/// Turns a hit on a fighter's body into a reaction: a limb hit (the limb and its neighbours go limp and recover), a
/// full fall (the whole body goes limp, lands and gets up) or a leg sweep (the other leg is pushed too, then a fall).
class HitSystemController final : public engine::Component {
  DESCRIBED(HitSystemController);

 public:
  void Initialize(AnimationFollowSetup& setup);
  /// One hit with a world force and point; a full fall it starts runs on over the following frames.
  engine::Async<> Hit(glm::vec3 force, glm::vec3 position);
  void HandleLimbHit(glm::vec3 force, glm::vec3 position, int hitLimbIndex);
  engine::Async<> HandleFullFall(glm::vec3 force, glm::vec3 position);
  /// Until every body is slow, the core is dead or the longest wait has passed.
  engine::Async<> WaitForLanding();
  /// The limb nearest to a world point (the lower index on a tie), or -1.
  int FindClosestLimbIndex(glm::vec3 position) const;
  void CancelAllRecoveries();
  void ResetHitCounter() { _currentHitCount = 0; }

  int CurrentHitCount() const { return _currentHitCount; }
  glm::vec3 LastHitForce() const { return _lastHitForce; }
  glm::vec3 LastHitPosition() const { return _lastHitPosition; }
  bool IsHitRecovering() const;
  bool IsFullFall() const { return _isFullFall; }

 private:
  void Destroyed() override { CancelAllRecoveries(); }
  glm::vec3 LimitForceAccumulation(glm::vec3 incomingForce);
  engine::Async<> StartMasterRecovery();
  void ApplyBothLegsEffect(int hitLimbIndex, glm::vec3 force);
  bool IsLegOrHips(int limbIndex) const;
  /// Restarts the timed counter reset from this hit.
  void StartHitCounterReset();
  void CancelHitCounterReset();
  engine::Async<> ResetHitCounterAfterDelayAsync(engine::CancelToken token);

  int _maxHitsBeforeFall = 4;
  float _hitCounterResetTime = 10;  // s
  float _fallForceModifier = 1;
  float _maxForcePerTimeWindow = 100;
  float _forceAccumulationWindow = 0.1f;  // s
  float _adjacentLimbDistance = 0.6f;     // m
  float _hitGlobalBlendReduction = 0.05f;
  float _hitRecoveryDelay = 0.3f;     // s
  float _hitRecoveryDuration = 2.5f;  // s
  engine::Curve _hitRecoveryCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  float _limbHitBlendReduction = 0.01f;
  float _adjacentLimbBlendReduction = 0.03f;
  float _limbRecoveryDelay = 1.5f;  // s
  float _limbRecoveryDuration = 2;  // s
  float _jumpHitForceMultiplier = 1.1f;
  float _landingVelocityThreshold = 2;         // m²/s²
  float _landingAngularVelocityThreshold = 6;  // rad²/s²
  float _landingMaxDuration = 1.5f;            // s

  AnimationFollowCore* _core = nullptr;
  AnimationFollowSetup* _setup = nullptr;
  LimbWeightController* _limbWeightController = nullptr;
  RecoveryController* _recoveryController = nullptr;
  WeightRecoveryController* _weightRecoveryController = nullptr;

  std::shared_ptr<engine::CancelSource> _hitCounterResetTokenSource;
  int _currentHitCount = 0;
  bool _isFullFall = false;
  glm::vec3 _lastHitForce{0};
  glm::vec3 _lastHitPosition{0};
  float _accumulatedForce = 0;
  double _lastForceResetTime = 0;
};

}  // namespace game
