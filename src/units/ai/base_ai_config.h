#pragma once
#include <glm/glm.hpp>

#include "engine/content/asset.h"
#include "engine/core/describe.h"

namespace game {

/// The spans in which the enemy's AI values may lie, as (x, y) pairs. The game keeps one for ordinary opponents and
/// one for the stronger ones. Units are those in which the duel enemy uses each value.
class BaseAIConfig final : public engine::Asset {
  DESCRIBED(BaseAIConfig);

 public:
  glm::vec2 HitChance() const { return _hitChance; }
  glm::vec2 MinAimTime() const { return _minAimTime; }
  glm::vec2 MaxAimTime() const { return _maxAimTime; }
  glm::vec2 MinShootDelay() const { return _minShootDelay; }
  glm::vec2 MaxShootDelay() const { return _maxShootDelay; }
  float MinShootCooldown() const { return _minShootCooldown; }
  float MaxShootCooldown() const { return _maxShootCooldown; }
  glm::vec2 OvershootChance() const { return _overshootChance; }
  glm::vec2 MinOvershoot() const { return _minOvershoot; }
  glm::vec2 MaxOvershoot() const { return _maxOvershoot; }
  glm::vec2 CorrectionForce() const { return _correctionForce; }
  glm::vec2 CorrectionDamping() const { return _correctionDamping; }
  glm::vec2 IdleMovementSpeed() const { return _idleMovementSpeed; }
  glm::vec2 IdleMovementRange() const { return _idleMovementRange; }
  glm::vec2 IdleTargetChangeInterval() const { return _idleTargetChangeInterval; }
  glm::vec2 MinMissDistance() const { return _minMissDistance; }
  glm::vec2 MaxMissDistance() const { return _maxMissDistance; }

 private:
  glm::vec2 _hitChance{0.1f, 0.9f};                   // probability
  glm::vec2 _minAimTime{0.2f, 1.3f};                  // seconds
  glm::vec2 _maxAimTime{0.3f, 1.6f};                  // seconds
  glm::vec2 _minShootDelay{0.0f, 0.1f};               // seconds
  glm::vec2 _maxShootDelay{0.0f, 0.25f};              // seconds
  float _minShootCooldown = 0.3f;                     // seconds
  float _maxShootCooldown = 1.5f;                     // seconds
  glm::vec2 _overshootChance{0.1f, 0.9f};             // probability
  glm::vec2 _minOvershoot{15.0f, 25.0f};              // degrees per second
  glm::vec2 _maxOvershoot{45.0f, 65.0f};              // degrees per second
  glm::vec2 _correctionForce{4.5f, 5.5f};             // speed change per degree of aim error and second
  glm::vec2 _correctionDamping{0.45f, 0.55f};         // factor per frame
  glm::vec2 _idleMovementSpeed{7.0f, 9.0f};           // degrees per second
  glm::vec2 _idleMovementRange{22.0f, 28.0f};         // degrees
  glm::vec2 _idleTargetChangeInterval{0.18f, 0.22f};  // seconds
  glm::vec2 _minMissDistance{0.35f, 35.0f};           // world units
  glm::vec2 _maxMissDistance{1.2f, 1.2f};             // world units
};

}  // namespace game
