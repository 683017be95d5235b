#pragma once
#include <glm/glm.hpp>

namespace game {

class BaseAIConfig;
class AIModifiersConfig;

/// The calculation of the enemy's AI values. Each value draws exactly one random factor from the engine's shared
/// generator, uniform between the randomization's x and y, both included.
class AIConfigCalculator {
 public:
  /// Scalar form: the modifier (clamped to 0..1) places a base between `min` and `max`; the randomized base is then
  /// clamped into that span, the lower bound tested first.
  static float CalculateValue(float minValue, float maxValue, float modifier, glm::vec2 randomization);
  /// Range form: the same t moves both ends, lo between the x components and hi between the y components, and then
  /// places the base between lo and hi, so the result follows a curve from `minVector.x` to `maxVector.y`.
  static float CalculateValue(glm::vec2 minVector, glm::vec2 maxVector, float modifier, glm::vec2 randomization);

  static float CalculateHitChance(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateMinAimTime(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateMaxAimTime(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateMinShootDelay(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateMaxShootDelay(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateShootCooldown(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateOvershootChance(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateMinOvershoot(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateMaxOvershoot(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateCorrectionForce(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateCorrectionDamping(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateIdleMovementSpeed(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateIdleMovementRange(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateIdleTargetChangeInterval(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateMinMissDistance(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
  static float CalculateMaxMissDistance(const BaseAIConfig& base, const AIModifiersConfig& modifiers);
};

}  // namespace game
