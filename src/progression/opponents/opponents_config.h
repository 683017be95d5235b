#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "framework/attributes/attributable.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/utilities/ordered_map.h"

namespace game {

/// A generated opponent as the lobby and the match HUD show it. A plain value: copies are independent.
class OpponentData final : public IData {
  DESCRIBED(OpponentData);

 public:
  std::string Name;
  std::string Icon;  // content id of the avatar picture; empty before the first profile
  int32_t StarCount = 0;
};

/// The pictures, names and star spread that opponent profiles are made from.
class OpponentsConfig final : public ScriptableNodeObject {
  DESCRIBED(OpponentsConfig);

 public:
  /// Key to avatar picture id; only the pictures are used, in the map's order.
  const OrderedMap<std::string, std::string>& Avatars() const { return _avatars; }
  const std::vector<std::string>& Names() const { return _names; }
  /// How many stars below the player's an opponent may have.
  int32_t MinDeviation() const { return _minDeviation; }
  /// How many stars above the player's an opponent may have, exclusive.
  int32_t MaxDeviation() const { return _maxDeviation; }

 private:
  OrderedMap<std::string, std::string> _avatars;
  std::vector<std::string> _names;
  int32_t _minDeviation = 0;
  int32_t _maxDeviation = 0;
};

}  // namespace game
