/*
 * Reads and writes a UI element type in JSON as its class name, with null standing for the empty
 * type. Reading goes through Find, which accepts only registered classes that are UiElement or
 * derive from it.
 */
#include "ui/elements/ui_element_type.h"

#include "ui/elements/ui_element.h"

const engine::TypeInfo* engine::Codec<game::UiElementType>::Find(const std::string& name, ReadContext& ctx) {
  const TypeInfo* type = TypeRegistry::Find(name);
  // The next check dereferences the type, so this relies on Fail not returning.
  if (!type) ctx.Fail(fmt::format("unknown class \"{}\"", name));
  if (!type->IsA(TypeOf<game::UiElement>())) ctx.Fail(fmt::format("class {} is not a UI element", name));
  return type;
}

void engine::Codec<game::UiElementType>::Read(const Json& j, game::UiElementType& v, ReadContext& ctx) {
  if (j.is_null()) {
    v.type = nullptr;
    return;
  }
  if (!j.is_string()) ctx.Fail("expected a UI element class name");
  v.type = Find(j.get<std::string>(), ctx);
}

engine::Json engine::Codec<game::UiElementType>::Write(const game::UiElementType& v, WriteContext&) {
  return v.type ? Json(v.type->Name()) : Json(nullptr);
}
