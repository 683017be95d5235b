/*
 * Turns a base config and a modifiers config into concrete numbers. Each named method picks a span
 * and a modifier and hands them, with the common randomization, to one of the two CalculateValue
 * overloads. These interpolate, multiply by a random factor and bound the result. The argument
 * types choose the overload: float ends take the scalar form, vec2 ends the range form. Nothing is
 * stored here, but each call advances the engine's shared generator.
 */
#include "units/ai/ai_config_calculator.h"

#include <algorithm>

#include "engine/core/random.h"
#include "units/ai/ai_modifiers_config.h"
#include "units/ai/base_ai_config.h"

namespace game {
namespace {

float Randomize(float base, glm::vec2 randomization) {
  return base * engine::Random::Range(randomization.x, randomization.y);
}

/// The lower bound first, so a span given high-to-low yields `lo` whenever the value is below it.
float Bound(float v, float lo, float hi) {
  if (v < lo) return lo;
  // With lo 5 and hi 2, a value of 3 gives 5 and a value of 6 gives 2. std::clamp requires lo <=
  // hi, so it can't replace this.
  if (v > hi) return hi;
  return v;
}

}  // namespace

float AIConfigCalculator::CalculateValue(float minValue, float maxValue, float modifier, glm::vec2 randomization) {
  const float t = std::clamp(modifier, 0.0f, 1.0f);
  // A span of 0.1 to 0.9 with modifier 0.5 gives 0.5. With modifier 1 the base is 0.9, and a
  // factor of 1.1 makes 0.99, which is bounded back to 0.9.
  const float base = minValue + (maxValue - minValue) * t;
  return Bound(Randomize(base, randomization), minValue, maxValue);
}

float AIConfigCalculator::CalculateValue(glm::vec2 minVector, glm::vec2 maxVector, float modifier,
                                         glm::vec2 randomization) {
  const float t = std::clamp(modifier, 0.0f, 1.0f);
  // For ends (0.2, 1.3) and (0.3, 1.6) with t 0.5, lo is 0.25, hi is 1.45 and the base is 0.85.
  const float lo = minVector.x + (maxVector.x - minVector.x) * t;
  const float hi = minVector.y + (maxVector.y - minVector.y) * t;
  const float base = lo + (hi - lo) * t;
  // The bounds are the interpolated ends, not the outermost config values. At t 0 the base equals
  // lo, so factors below 1 have no effect for a positive span.
  return Bound(Randomize(base, randomization), lo, hi);
}

// Here the two components of one vec2 are the ends of the span, hence the scalar form.
float AIConfigCalculator::CalculateHitChance(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.HitChance().x, b.HitChance().y, m.HitChanceModifier(), m.GlobalRandomization());
}
float AIConfigCalculator::CalculateMinAimTime(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.MinAimTime(), b.MaxAimTime(), m.MinAimTimeModifier(), m.GlobalRandomization());
}
// Uses the same span as the minimum; only the modifier and the draw differ. The minimum can
// therefore come out above the maximum, and users must accept the two in either order.
float AIConfigCalculator::CalculateMaxAimTime(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.MinAimTime(), b.MaxAimTime(), m.MaxAimTimeModifier(), m.GlobalRandomization());
}
float AIConfigCalculator::CalculateMinShootDelay(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.MinShootDelay(), b.MaxShootDelay(), m.MinShootDelayModifier(), m.GlobalRandomization());
}
float AIConfigCalculator::CalculateMaxShootDelay(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.MinShootDelay(), b.MaxShootDelay(), m.MaxShootDelayModifier(), m.GlobalRandomization());
}
float AIConfigCalculator::CalculateShootCooldown(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.MinShootCooldown(), b.MaxShootCooldown(), m.ShootCooldownModifier(), m.GlobalRandomization());
}
float AIConfigCalculator::CalculateOvershootChance(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.OvershootChance().x, b.OvershootChance().y, m.OvershootChanceModifier(),
                        m.GlobalRandomization());
}
float AIConfigCalculator::CalculateMinOvershoot(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.MinOvershoot(), b.MaxOvershoot(), m.MinOvershootModifier(), m.GlobalRandomization());
}
float AIConfigCalculator::CalculateMaxOvershoot(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.MinOvershoot(), b.MaxOvershoot(), m.MaxOvershootModifier(), m.GlobalRandomization());
}
float AIConfigCalculator::CalculateCorrectionForce(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.CorrectionForce().x, b.CorrectionForce().y, m.CorrectionForceModifier(),
                        m.GlobalRandomization());
}
float AIConfigCalculator::CalculateCorrectionDamping(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.CorrectionDamping().x, b.CorrectionDamping().y, m.CorrectionDampingModifier(),
                        m.GlobalRandomization());
}
float AIConfigCalculator::CalculateIdleMovementSpeed(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.IdleMovementSpeed().x, b.IdleMovementSpeed().y, m.IdleMovementSpeedModifier(),
                        m.GlobalRandomization());
}
float AIConfigCalculator::CalculateIdleMovementRange(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.IdleMovementRange().x, b.IdleMovementRange().y, m.IdleMovementRangeModifier(),
                        m.GlobalRandomization());
}
float AIConfigCalculator::CalculateIdleTargetChangeInterval(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.IdleTargetChangeInterval().x, b.IdleTargetChangeInterval().y,
                        m.IdleTargetChangeIntervalModifier(), m.GlobalRandomization());
}
// With the default spans, modifier 1 brings both ends together at 1.2, so the random factor no
// longer changes the result.
float AIConfigCalculator::CalculateMinMissDistance(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.MinMissDistance(), b.MaxMissDistance(), m.MinMissDistanceModifier(), m.GlobalRandomization());
}
float AIConfigCalculator::CalculateMaxMissDistance(const BaseAIConfig& b, const AIModifiersConfig& m) {
  return CalculateValue(b.MinMissDistance(), b.MaxMissDistance(), m.MaxMissDistanceModifier(), m.GlobalRandomization());
}

}  // namespace game
