/*
 * Describes the target component with its editor fields and the interface that area queries look
 * it up by.
 */
#include "units/combat/combat_target.h"

DESCRIBE(game::CombatTarget, engine::Component, INTERFACE(game::ICombatTarget), EDITOR_FIELD(_attributable),
         EDITOR_FIELD(_transform), EDITOR_FIELD(_center), EDITOR_FIELD(_priority), EDITOR_FIELD(_radius),
         NAMESPACE("Implementations.Combat"));
