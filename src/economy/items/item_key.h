#pragma once
#include <functional>
#include <string>

#include "engine/core/codec.h"

namespace game {

/// The key of item-indexed tables in configuration assets: an item id.
struct ItemKey {
  std::string Value;

  ItemKey() = default;
  explicit ItemKey(std::string value) : Value(std::move(value)) {}
  bool operator==(const ItemKey& other) const = default;
};

}  // namespace game

template <>
struct std::hash<game::ItemKey> {
  size_t operator()(const game::ItemKey& key) const noexcept { return std::hash<std::string>{}(key.Value); }
};

/// In content a key is the item id's text.
template <>
struct engine::Codec<game::ItemKey> {
  static void Read(const Json& j, game::ItemKey& key, ReadContext& ctx) { Codec<std::string>::Read(j, key.Value, ctx); }
  static Json Write(const game::ItemKey& key, WriteContext&) { return key.Value; }
  static std::string Name() { return "Implementations.Items.ItemKey"; }
};
