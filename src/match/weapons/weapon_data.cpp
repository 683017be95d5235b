/*
 * Exposes the weapon record's fields for editing, its id and name, two item ids and icon.
 */
#include "match/weapons/weapon_data.h"

DESCRIBE(game::WeaponData, game::IData, NAMESPACE("Implementations.Gameplay"), EDITOR_FIELD(_weaponId),
         EDITOR_FIELD(_name), EDITOR_FIELD(_playerWeaponId), EDITOR_FIELD(_enemyWeaponId), EDITOR_FIELD(_sprite));
