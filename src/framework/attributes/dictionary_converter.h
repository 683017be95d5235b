#pragma once
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/codec.h"

namespace game {

/// Writes a map as a list of pairs {"Key": key, "Value": value} in the map's order and reads it back into a new
/// map that replaces the old one. In save files the list is a collection object with "$type" and "$values", and keys
/// and values are written the way their declared types are. Reading matches "Key" and "Value" without regard to case;
/// a pair without a key, or one whose key equals an earlier pair's, fails the read. The lists are taken as they are.
/// `Map` offers KeyType, ValueType, ContainsKey, Emplace and iteration over (key, value) pairs.
template <typename Map>
struct DictionaryConverter {
  using Key = typename Map::KeyType;
  using Value = typename Map::ValueType;

  static void Read(const engine::Json& j, Map& map, engine::ReadContext& ctx) {
    const engine::Json* pairs = &j;
    if (j.is_object() && j.contains("$values")) pairs = &j["$values"];
    if (!pairs->is_array()) ctx.Fail("expected a list of pairs with \"Key\" and \"Value\"");
    Map read;
    for (size_t i = 0; i < pairs->size(); ++i) {
      engine::ReadContext::Step step(ctx, std::to_string(i));
      const engine::Json& pair = (*pairs)[i];
      if (!pair.is_object()) ctx.Fail("expected a pair with \"Key\" and \"Value\"");
      const engine::Json* key = nullptr;
      const engine::Json* value = nullptr;
      for (auto it = pair.begin(); it != pair.end(); ++it) {
        const std::string name = Lower(it.key());
        if (name == "key") {
          key = &it.value();
        } else if (name == "value") {
          value = &it.value();
        } else if (ctx.mode == engine::ReadContext::Mode::Content) {
          ctx.Fail(fmt::format("a pair has only \"Key\" and \"Value\", not \"{}\"", it.key()));
        }
      }
      if (!key || key->is_null()) ctx.Fail("a pair without a key");
      Key k{};
      {
        engine::ReadContext::Step keyStep(ctx, "Key");
        engine::ReadValue(*key, k, ctx);
      }
      if (read.ContainsKey(k)) ctx.Fail("this key is already in the map");
      Value v{};
      if (value) {
        engine::ReadContext::Step valueStep(ctx, "Value");
        engine::ReadValue(*value, v, ctx);
        RejectNulls(v, ctx);
      }
      read.Emplace(std::move(k), std::move(v));
    }
    map = std::move(read);
  }

  static engine::Json Write(const Map& map, engine::WriteContext& ctx) {
    engine::Json list = engine::Json::array();
    for (const auto& [key, value] : map) {
      engine::Json pair = engine::Json::object();
      pair["Key"] = engine::WriteValue(key, ctx);
      pair["Value"] = engine::WriteValue(value, ctx);
      list.push_back(std::move(pair));
    }
    if (ctx.mode != engine::WriteContext::Mode::Save || ctx.typeNames != engine::WriteContext::TypeNames::All)
      return list;
    engine::Json collection = engine::Json::object();
    collection["$type"] = engine::SaveTypeName(Name());
    collection["$values"] = std::move(list);
    return collection;
  }

  static std::string Name() {
    return "List<KeyValuePair<" + engine::Codec<Key>::Name() + ", " + engine::Codec<Value>::Name() + ">>";
  }

 private:
  static std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
  template <typename T>
  static void RejectNulls(const T&, engine::ReadContext&) {}
  template <typename T>
  static void RejectNulls(const std::vector<std::shared_ptr<T>>& list, engine::ReadContext& ctx) {
    for (size_t i = 0; i < list.size(); ++i)
      if (!list[i]) ctx.Fail(fmt::format("entry {} of the list is null", i));
  }
};

}  // namespace game
