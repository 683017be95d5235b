#pragma once
#include <memory>

#include "economy/items/items_filter.h"
#include "framework/attributes/attributables.h"

namespace game {

/// Puts items into a container.
class IItemsReceiver : public virtual engine::Described {
 public:
  /// What it would accept, without changing anything.
  virtual ItemList GetReceivedItems(const std::vector<std::string>& itemsIds,
                                    const std::vector<int32_t>& itemsAmounts) = 0;
  virtual ItemList GetReceivedItems(const ItemList& items) = 0;
  virtual void Receive(const std::string& itemId, int32_t amount) = 0;
  virtual void Receive(const ItemList& items) = 0;
  virtual void SetItemsFilter(std::shared_ptr<IItemsFilter> itemsFilter) = 0;
};

/// Puts into its container what its filter selects.
class ItemsReceiver final : public AttributableBehaviour, public IItemsReceiver {
  DESCRIBED(ItemsReceiver);

 public:
  ItemList GetReceivedItems(const std::vector<std::string>& itemsIds,
                            const std::vector<int32_t>& itemsAmounts) override;
  ItemList GetReceivedItems(const ItemList& items) override;
  /// A filter that fails is logged, and nothing is received.
  void Receive(const std::string& itemId, int32_t amount) override;
  void Receive(const ItemList& items) override;
  void SetItemsFilter(std::shared_ptr<IItemsFilter> itemsFilter) override { _itemsFilter = std::move(itemsFilter); }

 private:
  engine::Ref<IItemsContainer> _itemsContainer;
  std::shared_ptr<IItemsFilter> _itemsFilter;
};

}  // namespace game
