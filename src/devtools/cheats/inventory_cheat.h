#pragma once
#include <cstdint>
#include <string>

#include "economy/inventories/inventories_manager.h"
#include "engine/core/object.h"

namespace game {

/// Changes one item of one inventory through the inventories manager, so the change is saved like any other.
class InventoryCheat final : public engine::Object {
  DESCRIBED(InventoryCheat);

 public:
  void Construct(InventoriesManager& inventoriesManager);
  void SetTarget(std::string inventoryId, std::string itemDataId);

  void AddItem(int32_t amount);
  /// Removes nothing when the inventory holds less than the amount.
  void RemoveItem(int32_t amount);
  /// The live items of that inventory; null when it does not exist.
  InventoryItems* GetItems(const std::string& inventoryId);

 private:
  std::string _inventoryId;
  std::string _itemDataId;
  InventoryItems* _items = nullptr;
  InventoriesManager* _inventoriesManager = nullptr;
};

}  // namespace game
