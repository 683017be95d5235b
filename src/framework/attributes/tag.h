#pragma once
#include <cstddef>
#include <string_view>

#include "engine/core/describe.h"

namespace game {

/// The hash of the fixed texts that identify attribute and tag classes; stable within a run.
inline size_t TextHash(std::string_view text) { return std::hash<std::string_view>{}(text); }

/// Marker of an attribute group. Tags have no fields: two tags are equal when they are of one class, so any instance
/// of a tag class is the same key of an attributable's map.
class ITag : public virtual engine::Described {
 public:
  /// True when `other` is an instance of this tag's class or of a subclass; false for null.
  virtual bool Equals(const ITag* other) const = 0;
  /// The text hash of the short class name.
  virtual size_t Hash() const = 0;
};

/// Base of a tag class: `class StaticsTag final : public TagKind<StaticsTag> {};` plus its DESCRIBE.
template <typename Self, typename Base = ITag>
class TagKind : public Base {
 public:
  const engine::TypeInfo& Type() const override { return engine::TypeOf<Self>(); }
  bool Equals(const ITag* other) const override { return dynamic_cast<const Self*>(other) != nullptr; }
  size_t Hash() const override { return TextHash(engine::TypeOf<Self>().Name()); }
};

/// Fixed data of a record: id, name, icons, meshes.
class StaticsTag final : public TagKind<StaticsTag> {};
/// Run-time state: amounts, selected status, the damage and position of a hit.
class DynamicsTag final : public TagKind<DynamicsTag> {};

}  // namespace game
