#pragma once
#include <memory>

#include "framework/attributes/number_attributes.h"

namespace game {

/// A characteristic: a number attribute of its own class that copies as itself (value, minimum and maximum).
template <typename Self, typename Base>
class CharacteristicKind : public Kind<Self, Base> {
 public:
  std::shared_ptr<IAttribute> CopyInstance() const override {
    auto copy = std::make_shared<Self>();
    copy->SetInstance(this);
    return copy;
  }
};

/// Reach in world units: where a chasing enemy stops to attack; the search radius of a thrown skill.
class AttackDistanceAttribute final : public CharacteristicKind<AttackDistanceAttribute, FloatAttribute> {};
/// Seconds from one shot to the next.
class AttackRateAttribute final : public CharacteristicKind<AttackRateAttribute, FloatAttribute> {};
/// Projectiles fired by one shotgun shot.
class BulletsPerShotAttribute final : public CharacteristicKind<BulletsPerShotAttribute, IntAttribute> {};
/// Shots in one burst.
class BurstAmountAttribute final : public CharacteristicKind<BurstAmountAttribute, IntAttribute> {};
/// Seconds between the shots of a burst.
class BurstDelayAttribute final : public CharacteristicKind<BurstDelayAttribute, FloatAttribute> {};
/// Chance of a critical shot, 0 to 1.
class CritChanceAttribute final : public CharacteristicKind<CritChanceAttribute, FloatAttribute> {};
/// Added to the hit multiplier of a critical hit.
class CritMultiplierAttribute final : public CharacteristicKind<CritMultiplierAttribute, FloatAttribute> {};
/// Hit points one hit takes before multipliers; on an attack record the final damage of that hit.
class DamageAttribute final : public CharacteristicKind<DamageAttribute, IntAttribute> {};
/// Push strength of a hit.
class ForceAttribute final : public CharacteristicKind<ForceAttribute, IntAttribute> {};
/// Hit points: the value is the current health, the maximum the full health.
class HealthAttribute final : public CharacteristicKind<HealthAttribute, IntAttribute> {};
/// Shots left (value) of a magazine of the maximum's size.
class MagazineCapacityAttribute final : public CharacteristicKind<MagazineCapacityAttribute, IntAttribute> {};
/// World units per second (on a tradeable pickup: seconds of its flight).
class MovementSpeedAttribute final : public CharacteristicKind<MovementSpeedAttribute, FloatAttribute> {};
/// Seconds a reload takes.
class ReloadTimeAttribute final : public CharacteristicKind<ReloadTimeAttribute, FloatAttribute> {};
/// Turn rate per second.
class RotationSpeedAttribute final : public CharacteristicKind<RotationSpeedAttribute, FloatAttribute> {};
/// Shotgun spread per unit of distance.
class SpreadRadiusAttribute final : public CharacteristicKind<SpreadRadiusAttribute, FloatAttribute> {};
/// Seconds between two ticks of an area damage provider.
class TickRateAttribute final : public CharacteristicKind<TickRateAttribute, FloatAttribute> {};
/// Its minimum and maximum bound the random offset of each shot of a burst.
class VerticalSpreadRadiusAttribute final : public CharacteristicKind<VerticalSpreadRadiusAttribute, FloatAttribute> {};

}  // namespace game
