#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/animation/animator.h"
#include "engine/core/curve.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

class AnimationFollowSetup;
class AnimationFollowCore;
class GroundChecker;

/// Keeps the animated master where the body can reach it: turns it toward the opponent each frame and, on request,
/// places it on the fight line at ground height under the slave's hips, so the fighter stands up where it fell.
class RecoveryController final : public engine::Component {
  DESCRIBED(RecoveryController);

 public:
  void Initialize(AnimationFollowSetup& setup);
  void RepositionMaster(bool canRepositionTowardsEnemy);
  /// Height of the ground under `position`, cast down from height `y`; the ground checker's last ground otherwise.
  float GetGroundHeight(glm::vec3 position, float y) const;
  void RotateMasterTowardsTarget(glm::vec3 targetPosition);
  float GetRecoveryDuration() const { return _simpleRecoveryDuration; }
  const engine::Curve& GetRecoveryCurve() const { return _recoveryBlendCurve; }

 private:
  void Tick() override;

  engine::Ref<engine::Transform> _slaveHips;
  engine::Ref<engine::Transform> _slaveSpine;  // kept for scene data
  engine::Ref<engine::Transform> _slaveSpine2;
  engine::Ref<engine::Transform> _masterHips;
  engine::Ref<engine::Animator> _masterAnimator;
  float _enemyTrackingSpeed = 2;  // 1/s
  float _rotationOffset = 0;      // degrees of yaw
  bool _useYAxisOnly = true;
  float _minDistanceToTrack = 0.5f;   // m
  float _simpleRecoveryDelay = 2;     // kept for scene data
  float _simpleRecoveryDuration = 2;  // s
  engine::Curve _recoveryBlendCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  float _ragdollRotationForce = 500;  // kept for scene data
  float _orientationCheckDelay = 0.5f;
  float _groundOffset = 0.1f;  // m of the master root above the ground
  uint32_t _groundLayers = engine::kAllLayers;
  float _raycastOffsetHeight = 3;    // kept for scene data
  float _groundCastRadius = 0.15f;   // m
  float _defaultBlendWeight = 0.2f;  // kept for scene data
  GroundChecker* _groundChecker = nullptr;
  AnimationFollowSetup* _setup = nullptr;
  AnimationFollowCore* _core = nullptr;
};

}  // namespace game
