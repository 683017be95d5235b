#pragma once
#include <utility>

#include "engine/core/codec.h"

namespace game {

/// The match weapons. The numbers are fixed: save files and warm-up tables hold them.
enum class WeaponId { Pistol = 0, Minigun = 1, Shotgun = 2 };

}  // namespace game

/// Content names the weapons; save files hold the numbers.
template <>
struct engine::EnumNames<game::WeaponId> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<game::WeaponId, const char*> kValues[] = {
      {game::WeaponId::Pistol, "Pistol"}, {game::WeaponId::Minigun, "Minigun"}, {game::WeaponId::Shotgun, "Shotgun"}};
};
