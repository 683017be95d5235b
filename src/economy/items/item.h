#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "economy/items/item_attributes.h"
#include "framework/attributes/attributables.h"

namespace game {

/// An owned quantity of one item kind: the kind's id under StaticsTag, then the amount under DynamicsTag. The
/// amount's bounds are the whole 32-bit range and nothing enforces them. An item made from a missing definition, or
/// from one without id, holds the amount alone; its id is then known only from the key it is stored under.
class Item final : public Attributable {
  DESCRIBED(Item);

 public:
  Item();
  explicit Item(std::string id);
  explicit Item(int32_t amount);
  Item(std::string id, int32_t amount);
  /// Copies the definition's StaticsTag id, when it is an attributable that holds one.
  explicit Item(IData* data, int32_t amount = 0);
  /// Copies the other item's id; the amount is the one given.
  Item(Item& item, int32_t amount);

  /// The id attribute, or null.
  std::shared_ptr<IdAttribute> IdAttr();
  /// The amount attribute, or null.
  std::shared_ptr<AmountAttribute> AmountAttr();
  /// The id's text, empty without id attribute.
  std::string Id() const;
  /// 0 without amount attribute.
  int32_t Amount() const;
  bool HasId() const;
  bool HasAmount() const;

 private:
  void CopyIdFrom(IData* data);
  void AddAmount(int32_t amount);
};

}  // namespace game
