/*
 * Holds a reference to a class as a pointer to its type information and reads and writes it in
 * JSON as the class name, checking on reading that the class fits Base.
 */
#pragma once
#include <string>

#include "engine/core/codec.h"
#include "engine/core/type.h"

namespace game {

/// A class that is `Base` or derives from it, named in content by its class name. Empty when unset.
template <typename Base>
struct ClassOf {
  const engine::TypeInfo* type = nullptr;

  template <typename T>
  static ClassOf Of() {
    return {&engine::TypeOf<T>()};
  }
  explicit operator bool() const { return type != nullptr; }
  // Compares addresses, which relies on each class having a single TypeInfo.
  bool operator==(const ClassOf& other) const { return type == other.type; }
};

}  // namespace game

template <typename Base>
struct engine::Codec<game::ClassOf<Base>> {
  static void Read(const Json& j, game::ClassOf<Base>& v, ReadContext& ctx) {
    // Null is the written form of an unset reference, so Write and Read agree on it.
    if (j.is_null()) {
      v.type = nullptr;
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a class name");
    const std::string name = j.get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(name);
    // The checks count on Fail not returning: the next one dereferences the type, and the value is
    // assigned only after all have passed.
    if (!type) ctx.Fail(fmt::format("unknown class \"{}\"", name));
    if (!type->IsA(TypeOf<Base>())) ctx.Fail(fmt::format("class {} is not a {}", name, TypeOf<Base>().Name()));
    v.type = type;
  }
  static Json Write(const game::ClassOf<Base>& v, WriteContext&) {
    return v.type ? Json(v.type->Name()) : Json(nullptr);
  }
  static std::string Name() { return "Type"; }
};
