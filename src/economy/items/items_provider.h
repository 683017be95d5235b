#pragma once
#include <memory>

#include "economy/items/items_filter.h"
#include "framework/attributes/attributables.h"

namespace game {

/// Gives items out of a container.
class IItemsProvider : public virtual engine::Described {
 public:
  /// The items it would give.
  virtual ItemList GetProvidedItems() = 0;
  virtual bool TryProvide(const std::string& itemId, int32_t itemAmount) = 0;
  virtual bool TryProvide(const Item& item) = 0;
};

/// Gives items out of its container; its filter says which it offers, not which it hands out.
class ItemsProvider final : public AttributableBehaviour, public IItemsProvider {
  DESCRIBED(ItemsProvider);

 public:
  ItemList GetProvidedItems() override;
  /// Takes the amount out of the container when it holds that much.
  bool TryProvide(const std::string& itemId, int32_t itemAmount) override;
  /// Refuses an item without id or with an amount of 0 or less.
  bool TryProvide(const Item& item) override;

 private:
  engine::Ref<IItemsContainer> _itemsContainer;
  std::shared_ptr<IItemsFilter> _itemsFilter;
};

}  // namespace game
