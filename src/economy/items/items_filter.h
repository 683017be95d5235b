#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/items/item.h"
#include "economy/items/items_container.h"
#include "engine/core/object.h"

namespace game {

using ItemList = std::vector<std::shared_ptr<Item>>;

/// Decides which items, and how many of each, may pass between containers.
class IItemsFilter : public virtual engine::Described {
 public:
  /// The lists are parallel: entry i of `itemsIds` goes with entry i of `itemsAmounts`. A new list.
  virtual ItemList Select(const std::vector<std::string>& itemsIds, const std::vector<int32_t>& itemsAmounts) = 0;
  virtual ItemList Select(const ItemList& items) = 0;
  /// Reconfigures the filter from a price; other data is ignored.
  virtual void Reset(IData* data) = 0;
};

/// Lets everything pass.
class EmptyItemsFilter final : public IItemsFilter {
  DESCRIBED(EmptyItemsFilter);

 public:
  ItemList Select(const std::vector<std::string>& itemsIds, const std::vector<int32_t>& itemsAmounts) override;
  ItemList Select(const ItemList& items) override { return items; }
  void Reset(IData*) override {}
};

/// Lets one item id pass. Without an id set it cannot compare and throws.
class ByIdItemsFilter : public IItemsFilter {
  DESCRIBED(ByIdItemsFilter);

 public:
  ByIdItemsFilter() = default;
  explicit ByIdItemsFilter(std::string itemId) : _itemId(std::move(itemId)) {}

  ItemList Select(const std::vector<std::string>& itemsIds, const std::vector<int32_t>& itemsAmounts) override;
  /// The items with an amount above 0 and an id, through this object's own list form.
  ItemList Select(const ItemList& items) override;
  void Reset(IData* data) override;

 protected:
  const std::string& ItemId() const;

  std::optional<std::string> _itemId;
};

/// Lets one item id pass up to a maximum, counting what the container already holds.
class ByAmountItemsFilter final : public ByIdItemsFilter {
  DESCRIBED(ByAmountItemsFilter);

 public:
  ByAmountItemsFilter() = default;
  ByAmountItemsFilter(IItemsContainer* itemsContainer, std::string itemId, int32_t itemMaxAmount);

  ItemList Select(const std::vector<std::string>& itemsIds, const std::vector<int32_t>& itemsAmounts) override;
  ItemList Select(const ItemList& items) override;
  void Reset(IData* data) override;

 private:
  int32_t Held() const;

  engine::Ref<IItemsContainer> _itemsContainer;
  int32_t _itemMaxAmount = 0;
};

/// The union of several filters: per item id the first selection met, in the order ids were first met. A filter
/// without filters selects nothing.
class ComplexItemsFilter final : public IItemsFilter {
  DESCRIBED(ComplexItemsFilter);

 public:
  ComplexItemsFilter() = default;
  explicit ComplexItemsFilter(std::vector<std::shared_ptr<IItemsFilter>> itemsFilters)
      : _itemsFilters(std::move(itemsFilters)) {}

  ItemList Select(const std::vector<std::string>& itemsIds, const std::vector<int32_t>& itemsAmounts) override;
  ItemList Select(const ItemList& items) override;
  void Reset(IData* data) override;

 private:
  static ItemList Union(const std::vector<ItemList>& selections);

  std::vector<std::shared_ptr<IItemsFilter>> _itemsFilters;
};

}  // namespace game
