#pragma once
#include <string>

#include "engine/core/describe.h"
#include "framework/attributes/attributable.h"
#include "match/weapons/weapon_id.h"

namespace game {

/// One match weapon: which weapon items the player's and the enemy's fighters get.
class WeaponData final : public IData {
  DESCRIBED(WeaponData);

 public:
  game::WeaponId WeaponId() const { return _weaponId; }
  const std::string& Name() const { return _name; }
  /// Item id of the player's weapon item.
  const std::string& PlayerWeaponId() const { return _playerWeaponId; }
  /// Item id of the enemy's weapon item.
  const std::string& EnemyWeaponId() const { return _enemyWeaponId; }
  /// Content id of the weapon's icon picture.
  const std::string& Sprite() const { return _sprite; }

 private:
  game::WeaponId _weaponId = game::WeaponId::Pistol;
  std::string _name;
  std::string _playerWeaponId;
  std::string _enemyWeaponId;
  std::string _sprite;
};

}  // namespace game
