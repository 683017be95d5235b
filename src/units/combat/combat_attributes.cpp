/*
 * Describes the attack record and the combat attributes, all under one savable group. Only the
 * attacker and damage receiver attributes list their value fields as well; the others are
 * described without them.
 */
#include "units/combat/combat_attributes.h"

DESCRIBE(game::AttackData, game::AttributableContainer, SAVABLE("Implementations.Combat"));
DESCRIBE(game::AttackerAttribute, game::IAttribute, game::ValueFields<Self>(), SAVABLE("Implementations.Combat"));
DESCRIBE(game::DamageSourceAttribute, game::IAttribute, SAVABLE("Implementations.Combat"));
DESCRIBE(game::LastAttackAttribute, game::IAttribute, SAVABLE("Implementations.Combat"));
DESCRIBE(game::DamageReceiverAttribute, game::IAttribute, game::ValueFields<Self>(), SAVABLE("Implementations.Combat"));
DESCRIBE(game::CombatTargetAttribute, game::IAttribute, SAVABLE("Implementations.Combat"));
