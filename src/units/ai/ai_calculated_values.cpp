/*
 * Builds one enemy's set of values by passing the same two configs to the calculator once per
 * member. Initializers run in the declaration order of the members, whatever order is written
 * here, so reordering the fields changes which random draw each value receives.
 */
#include "units/ai/ai_calculated_values.h"

#include "units/ai/ai_config_calculator.h"

namespace game {

using C = AIConfigCalculator;

// The configs are read only here; later edits to them don't reach a set already built.
AICalculatedValues::AICalculatedValues(const BaseAIConfig& b, const AIModifiersConfig& m)
    : _hitChance(C::CalculateHitChance(b, m)),
      _minAimTime(C::CalculateMinAimTime(b, m)),
      _maxAimTime(C::CalculateMaxAimTime(b, m)),
      _minShootDelay(C::CalculateMinShootDelay(b, m)),
      _maxShootDelay(C::CalculateMaxShootDelay(b, m)),
      _shootCooldown(C::CalculateShootCooldown(b, m)),
      _overshootChance(C::CalculateOvershootChance(b, m)),
      _minOvershoot(C::CalculateMinOvershoot(b, m)),
      _maxOvershoot(C::CalculateMaxOvershoot(b, m)),
      _correctionForce(C::CalculateCorrectionForce(b, m)),
      _correctionDamping(C::CalculateCorrectionDamping(b, m)),
      _idleMovementSpeed(C::CalculateIdleMovementSpeed(b, m)),
      _idleMovementRange(C::CalculateIdleMovementRange(b, m)),
      _idleTargetChangeInterval(C::CalculateIdleTargetChangeInterval(b, m)),
      _minMissDistance(C::CalculateMinMissDistance(b, m)),
      _maxMissDistance(C::CalculateMaxMissDistance(b, m)) {}

}  // namespace game
