/*
 * Describes the numeric characteristics of units to the engine, each under its own class and with
 * a whole-number or floating-point base, all in one savable group.
 */
#include "units/characteristics/characteristics.h"

// The base given here is the plain number attribute, not the CharacteristicKind template that
// stands between it and the class. It has to agree with the second template argument in the
// class's declaration: IntAttribute for DamageAttribute, FloatAttribute for AttackRateAttribute.
#define DESCRIBE_CHARACTERISTIC(Class, Base) \
  DESCRIBE(game::Class, game::Base, SAVABLE("Implementations.Characteristics"))

DESCRIBE_CHARACTERISTIC(AttackDistanceAttribute, FloatAttribute);
DESCRIBE_CHARACTERISTIC(AttackRateAttribute, FloatAttribute);
DESCRIBE_CHARACTERISTIC(BulletsPerShotAttribute, IntAttribute);
DESCRIBE_CHARACTERISTIC(BurstAmountAttribute, IntAttribute);
DESCRIBE_CHARACTERISTIC(BurstDelayAttribute, FloatAttribute);
DESCRIBE_CHARACTERISTIC(CritChanceAttribute, FloatAttribute);
DESCRIBE_CHARACTERISTIC(CritMultiplierAttribute, FloatAttribute);
DESCRIBE_CHARACTERISTIC(DamageAttribute, IntAttribute);
DESCRIBE_CHARACTERISTIC(ForceAttribute, IntAttribute);
DESCRIBE_CHARACTERISTIC(HealthAttribute, IntAttribute);
DESCRIBE_CHARACTERISTIC(MagazineCapacityAttribute, IntAttribute);
DESCRIBE_CHARACTERISTIC(MovementSpeedAttribute, FloatAttribute);
DESCRIBE_CHARACTERISTIC(ReloadTimeAttribute, FloatAttribute);
DESCRIBE_CHARACTERISTIC(RotationSpeedAttribute, FloatAttribute);
DESCRIBE_CHARACTERISTIC(SpreadRadiusAttribute, FloatAttribute);
DESCRIBE_CHARACTERISTIC(TickRateAttribute, FloatAttribute);
DESCRIBE_CHARACTERISTIC(VerticalSpreadRadiusAttribute, FloatAttribute);
