/*
 * Registers the projectile contract kind, with its value editable and savable.
 */
#include "units/gameplay/projectile_contract_attribute.h"

DESCRIBE(game::ProjectileContractAttribute, game::IAttribute, EDITOR_FIELD(_value),
         SAVABLE("Implementations.Gameplay"));
