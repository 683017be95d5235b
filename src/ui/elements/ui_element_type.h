#pragma once
#include "engine/core/codec.h"
#include "engine/core/type.h"

namespace game {

/// A UI element class named in content by its class name, such as "LoadingScreen". Compared exactly: a subclass is
/// another type.
struct UiElementType {
  const engine::TypeInfo* type = nullptr;

  template <typename T>
  static UiElementType Of() {
    return {&engine::TypeOf<T>()};
  }
  explicit operator bool() const { return type != nullptr; }
  bool operator==(const UiElementType& other) const { return type == other.type; }
  /// True when `object` is exactly of this type.
  bool Matches(const engine::Described& object) const { return type && &object.Type() == type; }
};

}  // namespace game

template <>
struct engine::Codec<game::UiElementType> {
  static void Read(const Json& j, game::UiElementType& v, ReadContext& ctx);
  static Json Write(const game::UiElementType& v, WriteContext& ctx);
  static std::string Name() { return "Type"; }
  /// The class of that name, failing unless it is a UI element.
  static const engine::TypeInfo* Find(const std::string& name, ReadContext& ctx);
};
