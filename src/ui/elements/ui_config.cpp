/*
 * Looks up how each UI element type is obtained, from a short list searched in order. Lookup and
 * replacement both go by equal type, and the codec turns class names in content into those types
 * and back.
 */
#include "ui/elements/ui_config.h"

#include "ui/elements/ui_element.h"

DESCRIBE(game::UiElementParameters, engine::Described, NAMESPACE("Implementations.UI"), EDITOR_FIELD(Contract),
         EDITOR_FIELD(IsSingleton));
DESCRIBE(game::UiConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_elementsContracts));

namespace game {

const UiElementParameters& UiConfig::GetUiElementParameters(UiElementType type) const {
  // Static because it is returned by reference and must outlive the call; all misses share it.
  static const UiElementParameters none;
  for (const auto& [key, parameters] : _elementsContracts.entries)
    if (key == type) return parameters;
  return none;
}

void UiConfig::SetUiElementParameters(UiElementType type, UiElementParameters parameters) {
  for (auto& [key, value] : _elementsContracts.entries) {
    if (key == type) {
      value = std::move(parameters);
      return;
    }
  }
  _elementsContracts.entries.emplace_back(type, std::move(parameters));
}

}  // namespace game

void engine::Codec<game::UiElementsMap>::Read(const Json& j, game::UiElementsMap& map, ReadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected an object with one member per UI element class");
  map.entries.clear();
  map.entries.reserve(j.size());
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Step step(ctx, it.key());
    game::UiElementType key{Codec<game::UiElementType>::Find(it.key(), ctx)};
    // Member names in an object differ, so a match here means two names led to the same class. The
    // check runs before the new entry is added, or the entry would match itself.
    for (const auto& entry : map.entries)
      if (entry.first == key) ctx.Fail("this class has an entry already");
    auto& entry = map.entries.emplace_back(key, game::UiElementParameters());
    ReadValue(it.value(), entry.second, ctx);
  }
}

engine::Json engine::Codec<game::UiElementsMap>::Write(const game::UiElementsMap& map, WriteContext& ctx) {
  Json j = Json::object();
  // Each key must have its class set, because the class name becomes the member name.
  for (const auto& [key, parameters] : map.entries) j[key.type->Name()] = WriteValue(parameters, ctx);
  return j;
}
