#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/codec.h"

namespace game {

/// A map of configuration data in the order the content gives it. In content a list of {"Key": key, "Value": value};
/// each key appears once.
template <typename K, typename V>
class ConfigMap {
 public:
  using Entry = std::pair<K, V>;

  /// The value under `key`, or nullptr.
  const V* Find(const K& key) const {
    for (const Entry& entry : _entries)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  void Add(K key, V value) { _entries.emplace_back(std::move(key), std::move(value)); }
  size_t Size() const { return _entries.size(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  template <typename, typename>
  friend struct engine::Codec;
  std::vector<Entry> _entries;
};

}  // namespace game

template <typename K, typename V>
struct engine::Codec<game::ConfigMap<K, V>> {
  static void Read(const Json& j, game::ConfigMap<K, V>& map, ReadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of {\"Key\": key, \"Value\": value}");
    // Sized before reading: references in the values are filled in place once the file's content exists.
    map._entries.assign(j.size(), {});
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Step step(ctx, std::to_string(i));
      const Json& pair = j[i];
      if (!pair.is_object() || pair.size() != 2 || !pair.contains("Key") || !pair.contains("Value"))
        ctx.Fail("expected an object with \"Key\" and \"Value\"");
      auto& [key, value] = map._entries[i];
      {
        ReadContext::Step keyStep(ctx, "Key");
        ReadValue(pair["Key"], key, ctx);
        for (size_t k = 0; k < i; ++k)
          if (map._entries[k].first == key) ctx.Fail("this key is already in the map");
      }
      ReadContext::Step valueStep(ctx, "Value");
      ReadValue(pair["Value"], value, ctx);
    }
  }
  static Json Write(const game::ConfigMap<K, V>& map, WriteContext& ctx) {
    Json list = Json::array();
    for (const auto& [key, value] : map)
      list.push_back({{"Key", WriteValue(key, ctx)}, {"Value", WriteValue(value, ctx)}});
    return list;
  }
  static std::string Name() { return "Dictionary<" + Codec<K>::Name() + ", " + Codec<V>::Name() + ">"; }
};
