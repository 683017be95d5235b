#pragma once
#include <memory>
#include <string>

#include "framework/attributes/attribute.h"

namespace game {

/// Its presence under DynamicsTag of an item marks the item as equipped. No state: adding and removing it is the
/// whole protocol. Save files carry its "Name", which reading ignores.
class SelectedStatusAttribute : public Kind<SelectedStatusAttribute, IAttribute> {
 public:
  std::string Name() const { return "Selected"; }
  void SetInstance(const IAttribute*) override {}
  void UpdateInstance(const IAttribute*) {}
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<SelectedStatusAttribute>(); }
};

/// Base of the item-kind markers. They compare by identity; each defines its own copy.
class ItemTypeAttribute : public IAttribute {
 public:
  void SetInstance(const IAttribute*) override {}
  void UpdateInstance(const IAttribute*) {}
  bool Equals(const IAttribute* other) const override { return other == this; }
  size_t Hash() const override { return std::hash<const void*>{}(this); }

 protected:
  ItemTypeAttribute() = default;
};

}  // namespace game
