/*
 * Describes the target, damage provider and damage receiver interfaces, which carry no fields of
 * their own.
 */
#include "units/combat/combat_interfaces.h"

DESCRIBE(game::ICombatTarget, engine::Described, NAMESPACE("Implementations.Combat"));
DESCRIBE(game::IDamageProvider, engine::Described, NAMESPACE("Implementations.Combat"));
DESCRIBE(game::IDamageReceiver, engine::Described, NAMESPACE("Implementations.Combat"));
