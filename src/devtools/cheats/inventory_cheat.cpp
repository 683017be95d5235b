/*
 * Applies item changes to one inventory through the inventories manager. AddItem and RemoveItem
 * act on the ids kept by SetTarget, which must come first; GetItems takes its own id and ignores
 * that target.
 */
#include "devtools/cheats/inventory_cheat.h"

namespace game {

void InventoryCheat::Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

void InventoryCheat::SetTarget(std::string inventoryId, std::string itemDataId) {
  _inventoryId = std::move(inventoryId);
  _itemDataId = std::move(itemDataId);
}

void InventoryCheat::AddItem(int32_t amount) { _inventoriesManager->AddItem(_inventoryId, _itemDataId, amount); }

void InventoryCheat::RemoveItem(int32_t amount) { _inventoriesManager->RemoveItem(_inventoryId, _itemDataId, amount); }

InventoryItems* InventoryCheat::GetItems(const std::string& inventoryId) {
  // The pointer is also kept in _items, and a null result replaces the earlier one.
  _items = _inventoriesManager->GetItems(inventoryId);
  return _items;
}

}  // namespace game

DESCRIBE(game::InventoryCheat, engine::Object, EDITOR_FIELD(_inventoryId), EDITOR_FIELD(_itemDataId), INJECT(Construct),
         NAMESPACE("Implementations.Inventories"));
