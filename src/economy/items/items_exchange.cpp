/*
 * Joins an items container to a filter, for giving items out and for taking them in. On the giving
 * side the filter shapes the list on offer, while the removal itself goes by what the container
 * holds. On the taking side the filter decides what is added.
 */
#include "economy/items/items_provider.h"
#include "economy/items/items_receiver.h"
#include "engine/core/log.h"

namespace game {

ItemList ItemsProvider::GetProvidedItems() { return _itemsFilter->Select(_itemsContainer->GetItems()); }

bool ItemsProvider::TryProvide(const std::string& itemId, int32_t itemAmount) {
  // Asked before removing, so a refusal leaves the container untouched: 5 wanted with 3 held gives
  // false, not a partial removal.
  if (!_itemsContainer->ContainsItem(itemId, itemAmount)) return false;
  _itemsContainer->RemoveItem(itemId, itemAmount);
  return true;
}

bool ItemsProvider::TryProvide(const Item& item) {
  if (item.Amount() <= 0 || item.Id().empty()) return false;
  return TryProvide(item.Id(), item.Amount());
}

ItemList ItemsReceiver::GetReceivedItems(const std::vector<std::string>& itemsIds,
                                         const std::vector<int32_t>& itemsAmounts) {
  // A preview: the container is not changed, and Receive runs the filter again.
  return _itemsFilter->Select(itemsIds, itemsAmounts);
}

ItemList ItemsReceiver::GetReceivedItems(const ItemList& items) { return _itemsFilter->Select(items); }

void ItemsReceiver::Receive(const std::string& itemId, int32_t amount) {
  ItemList selected;
  try {
    selected = _itemsFilter->Select(std::vector<std::string>{itemId}, std::vector<int32_t>{amount});
  } catch (const std::exception& e) {
    // A filter may throw, as one by id does while it has no id. The error is logged and nothing is
    // received; errors from AddItem below are not caught.
    engine::Log::Exception(e);
    return;
  }
  for (const auto& item : selected)
    if (item) _itemsContainer->AddItem(*item);
}

void ItemsReceiver::Receive(const ItemList& items) {
  // The selection is complete before the first item is added, so these additions do not change it.
  // A throwing filter reaches the caller here.
  for (const auto& item : _itemsFilter->Select(items))
    if (item) _itemsContainer->AddItem(*item);
}

}  // namespace game

DESCRIBE(game::IItemsProvider, engine::Described, NAMESPACE("Implementations.Items"));
DESCRIBE(game::IItemsReceiver, engine::Described, NAMESPACE("Implementations.Items"));
DESCRIBE(game::ItemsProvider, game::AttributableBehaviour, NAMESPACE("Implementations.Items"),
         EDITOR_FIELD(_itemsContainer), EDITOR_FIELD(_itemsFilter), INTERFACE(game::IItemsProvider));
DESCRIBE(game::ItemsReceiver, game::AttributableBehaviour, NAMESPACE("Implementations.Items"),
         EDITOR_FIELD(_itemsContainer), EDITOR_FIELD(_itemsFilter), INTERFACE(game::IItemsReceiver));
