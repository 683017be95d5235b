#pragma once

namespace game {

class BaseAIConfig;
class AIModifiersConfig;

/// The sixteen values that shape one enemy, drawn once when its controller is enabled and held by it alone.
class AICalculatedValues {
 public:
  /// Computes the values in declaration order, drawing one random factor for each.
  AICalculatedValues(const BaseAIConfig& baseConfig, const AIModifiersConfig& modifiersConfig);

  float HitChance() const { return _hitChance; }
  float MinAimTime() const { return _minAimTime; }
  float MaxAimTime() const { return _maxAimTime; }
  float MinShootDelay() const { return _minShootDelay; }
  float MaxShootDelay() const { return _maxShootDelay; }
  float ShootCooldown() const { return _shootCooldown; }
  float OvershootChance() const { return _overshootChance; }
  float MinOvershoot() const { return _minOvershoot; }
  float MaxOvershoot() const { return _maxOvershoot; }
  float CorrectionForce() const { return _correctionForce; }
  float CorrectionDamping() const { return _correctionDamping; }
  float IdleMovementSpeed() const { return _idleMovementSpeed; }
  float IdleMovementRange() const { return _idleMovementRange; }
  float IdleTargetChangeInterval() const { return _idleTargetChangeInterval; }
  float MinMissDistance() const { return _minMissDistance; }
  float MaxMissDistance() const { return _maxMissDistance; }

 private:
  // Declared in the order of drawing.
  float _hitChance;
  float _minAimTime;
  float _maxAimTime;
  float _minShootDelay;
  float _maxShootDelay;
  float _shootCooldown;
  float _overshootChance;
  float _minOvershoot;
  float _maxOvershoot;
  float _correctionForce;
  float _correctionDamping;
  float _idleMovementSpeed;
  float _idleMovementRange;
  float _idleTargetChangeInterval;
  float _minMissDistance;
  float _maxMissDistance;
};

}  // namespace game
