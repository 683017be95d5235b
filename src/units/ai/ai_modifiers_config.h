#pragma once
#include <glm/glm.hpp>

#include "engine/content/asset.h"
#include "engine/core/describe.h"

namespace game {

/// Places every AI value inside its span of a BaseAIConfig: 0 gives the span's x end, 1 its y end, and values outside
/// 0..1 act as the nearer end. The game keeps one per level and weapon.
class AIModifiersConfig final : public engine::Asset {
  DESCRIBED(AIModifiersConfig);

 public:
  float HitChanceModifier() const { return _hitChanceModifier; }
  float MinAimTimeModifier() const { return _minAimTimeModifier; }
  float MaxAimTimeModifier() const { return _maxAimTimeModifier; }
  float MinShootDelayModifier() const { return _minShootDelayModifier; }
  float MaxShootDelayModifier() const { return _maxShootDelayModifier; }
  float ShootCooldownModifier() const { return _shootCooldownModifier; }
  /// Bounds of the random factor applied to every value.
  glm::vec2 GlobalRandomization() const { return _globalRandomization; }
  float OvershootChanceModifier() const { return _overshootChanceModifier; }
  float MinOvershootModifier() const { return _minOvershootModifier; }
  float MaxOvershootModifier() const { return _maxOvershootModifier; }
  float CorrectionForceModifier() const { return _correctionForceModifier; }
  float CorrectionDampingModifier() const { return _correctionDampingModifier; }
  float IdleMovementSpeedModifier() const { return _idleMovementSpeedModifier; }
  float IdleMovementRangeModifier() const { return _idleMovementRangeModifier; }
  float IdleTargetChangeIntervalModifier() const { return _idleTargetChangeIntervalModifier; }
  float MinMissDistanceModifier() const { return _minMissDistanceModifier; }
  float MaxMissDistanceModifier() const { return _maxMissDistanceModifier; }

 private:
  float _hitChanceModifier = 0.5f;
  float _minAimTimeModifier = 0.5f;
  float _maxAimTimeModifier = 0.5f;
  float _minShootDelayModifier = 0.5f;
  float _maxShootDelayModifier = 0.5f;
  float _shootCooldownModifier = 0.5f;
  glm::vec2 _globalRandomization{0.9f, 1.1f};
  float _overshootChanceModifier = 0.5f;
  float _minOvershootModifier = 0.5f;
  float _maxOvershootModifier = 0.5f;
  float _correctionForceModifier = 0.5f;
  float _correctionDampingModifier = 0.5f;
  float _idleMovementSpeedModifier = 0.5f;
  float _idleMovementRangeModifier = 0.5f;
  float _idleTargetChangeIntervalModifier = 0.5f;
  float _minMissDistanceModifier = 0.5f;
  float _maxMissDistanceModifier = 0.5f;
};

}  // namespace game
