/*
 * Reads, writes and lists the map from factory classes to factory assets. Read checks each pair of
 * the content list before its asset reference is read, and Write produces the same form again in
 * the same order. Factories then gives callers the filled slots alone, so they can dereference
 * each pointer.
 */
#include "framework/factories/factories_config.h"

namespace game {

std::vector<IFactory*> FactoriesConfig::Factories() const {
  std::vector<IFactory*> factories;
  for (const FactoryEntry& entry : _factories.entries)
    if (IFactory* factory = entry.value.Get()) factories.push_back(factory);
  return factories;
}

}  // namespace game

void engine::Codec<game::FactoryMap>::Read(const Json& j, game::FactoryMap& map, ReadContext& ctx) {
  // The code after each check uses what was checked, so it relies on Fail not returning.
  if (!j.is_array()) ctx.Fail("expected a list of {\"Key\": class, \"Value\": factory}");
  // Sized before reading: the factory references are filled in place once the file's content exists.
  map.entries.assign(j.size(), {});
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Step step(ctx, std::to_string(i));
    const Json& pair = j[i];
    // Exactly two members are accepted: an extra one fails even when both names are present.
    if (!pair.is_object() || pair.size() != 2 || !pair.contains("Key") || !pair.contains("Value"))
      ctx.Fail("expected an object with \"Key\" and \"Value\"");
    game::FactoryEntry& entry = map.entries[i];
    {
      // The inner block closes the Key step before the Value step opens, so the two never nest.
      ReadContext::Step key(ctx, "Key");
      if (!pair["Key"].is_string()) ctx.Fail("expected a class name");
      const std::string name = pair["Key"].get<std::string>();
      entry.key = TypeRegistry::Find(name);
      if (!entry.key) ctx.Fail(fmt::format("unknown class \"{}\"", name));
      if (!entry.key->IsA(TypeOf<game::IFactory>())) ctx.Fail(fmt::format("class {} is not a factory", name));
      // Comparing with the earlier entries is enough: for the keys A, B, A the third entry fails
      // at k = 0.
      for (size_t k = 0; k < i; ++k)
        if (map.entries[k].key == entry.key) ctx.Fail(fmt::format("class {} has a factory already", name));
    }
    ReadContext::Step value(ctx, "Value");
    ReadValue(pair["Value"], entry.value, ctx);
  }
}

// Every entry needs its key set here, because the class name is taken from it without a check.
engine::Json engine::Codec<game::FactoryMap>::Write(const game::FactoryMap& map, WriteContext& ctx) {
  Json list = Json::array();
  for (const game::FactoryEntry& entry : map.entries)
    list.push_back({{"Key", entry.key->FullName()}, {"Value", WriteValue(entry.value, ctx)}});
  return list;
}

DESCRIBE(game::FactoriesConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Factories"),
         EDITOR_FIELD(_factories));
