#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/utilities/ordered_map.h"

namespace game {

/// One initial entry of an inventory: an item id and its amount.
struct ItemParameters : engine::Described {
  DESCRIBED(ItemParameters);

 public:
  ItemParameters() = default;
  ItemParameters(std::string dataId, int32_t amount) : DataId(std::move(dataId)), Amount(amount) {}
  std::string DataId;
  int32_t Amount = 0;
};

/// The inventories' save key, the default inventory and what a new player starts with.
class InventoriesConfig final : public ScriptableNodeObject {
  DESCRIBED(InventoriesConfig);

 public:
  using InitialItemsMap = OrderedMap<std::string, std::vector<ItemParameters>>;

  const std::string& InventoryDatabaseKey() const { return _inventoryDatabaseKey; }
  const std::string& InventoryDefaultId() const { return _inventoryDefaultId; }
  const InitialItemsMap& InitialItems() const { return _initialItems; }

 private:
  std::string _inventoryDatabaseKey;
  std::string _inventoryDefaultId;
  InitialItemsMap _initialItems;  // inventory id to its entries, in order
};

}  // namespace game
