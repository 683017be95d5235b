#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/codec.h"

namespace game {

/// A map that keeps its entries in insertion order, as the game's save files and content list them. Lookup is a
/// linear walk: the maps it serves (inventories, item containers, per-level tables, attribute tags) hold a few dozen
/// entries. `Match(storedKey, query)` says whether a stored key answers a lookup; a query may be of another type.
template <typename K, typename V, typename Match = std::equal_to<>>
class OrderedMap {
 public:
  using KeyType = K;
  using ValueType = V;
  using Entry = std::pair<K, V>;

  template <typename Q = K>
  V* Find(const Q& key) {
    for (auto& [k, v] : _entries)
      if (Match{}(k, key)) return &v;
    return nullptr;
  }
  template <typename Q = K>
  const V* Find(const Q& key) const {
    return const_cast<OrderedMap*>(this)->Find(key);
  }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
  /// Appends an entry; the caller makes sure the key is not there yet.
  V& Emplace(K key, V value = {}) {
    _entries.emplace_back(std::move(key), std::move(value));
    return _entries.back().second;
  }
  /// Appends an entry, refusing a key that is already there.
  V& Add(K key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added");
    return Emplace(std::move(key), std::move(value));
  }

  size_t Size() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace game

/// An ordered map as a JSON object, one member per entry in order. Save files with type names everywhere put
/// "$type" first. Whole-number keys are written as their decimal text.
template <typename K, typename V>
struct engine::Codec<game::OrderedMap<K, V>> {
  using Map = game::OrderedMap<K, V>;
  static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K>, "keys are texts or whole numbers");

  static void Read(const Json& j, Map& map, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object with one member per entry");
    Map read;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "$type") continue;
      ReadContext::Step step(ctx, it.key());
      K key = KeyOf(it.key(), ctx);
      if (read.ContainsKey(key)) ctx.Fail("this key is already in the map");
      V value{};
      ReadValue(it.value(), value, ctx);
      read.Emplace(std::move(key), std::move(value));
    }
    map = std::move(read);
  }

  static Json Write(const Map& map, WriteContext& ctx) {
    Json j = Json::object();
    if (ctx.mode == WriteContext::Mode::Save && ctx.typeNames == WriteContext::TypeNames::All)
      j["$type"] = SaveTypeName(Name());
    for (const auto& [key, value] : map) {
      std::string name;
      if constexpr (std::is_same_v<K, std::string>) {
        name = key;
      } else {
        name = std::to_string(key);
      }
      j[name] = WriteValue(value, ctx);
    }
    return j;
  }

  static std::string Name() { return "Dictionary<" + Codec<K>::Name() + ", " + Codec<V>::Name() + ">"; }

 private:
  static K KeyOf(const std::string& text, ReadContext& ctx) {
    if constexpr (std::is_same_v<K, std::string>) {
      return text;
    } else {
      K key{};
      Codec<K>::Read(Json::parse(text, nullptr, false), key, ctx);
      return key;
    }
  }
};
