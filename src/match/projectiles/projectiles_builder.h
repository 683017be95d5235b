#pragma once
#include <glm/vec3.hpp>

namespace game {

class IAttributable;
class Projectile;

/// Fills a launched projectile's attributes; each operation returns the projectile it was given.
namespace ProjectilesBuilder {

/// Target, attacker, force and weapon id from a held device and its owner; nothing for anything else.
Projectile* SetupCombatValues(Projectile* projectile, IAttributable* deviceAttributable);
/// The device's values into every attribute of exactly the same class under the same tag; nothing is added.
Projectile* SetupCharacteristicsValues(Projectile* projectile, IAttributable* deviceAttributable);
/// Start, end and direction from the projectile's position; the speed is the device's times `speedMultiplier`.
Projectile* SetupMovementValues(Projectile* projectile, IAttributable* deviceAttributable, glm::vec3 targetPosition,
                                float speedMultiplier);
/// Every attribute of the parent but its effects, copied in or added as a copy.
Projectile* SetupCharacteristics(Projectile* projectile, Projectile* parentProjectile);
/// Start, end and direction only.
Projectile* SetupMovementValues(Projectile* projectile, glm::vec3 targetPosition);

}  // namespace ProjectilesBuilder
}  // namespace game
