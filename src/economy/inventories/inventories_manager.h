#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "economy/items/item.h"
#include "economy/items/items_container.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"
#include "framework/utilities/ordered_map.h"

namespace game {

class DatabaseManager;
class InventoriesConfig;
class ItemsManager;

/// One inventory: item id to the item held, in the order entries were first made.
using InventoryItems = OrderedMap<std::string, std::shared_ptr<Item>>;
/// Every inventory by id, in the order they were first made.
using InventoriesMap = OrderedMap<std::string, InventoryItems>;

/// Everything the player owns, in any number of inventories, saved whole under one key after every change.
/// Inventories and entries are made on demand and never removed: an emptied entry stays at 0. The operations
/// without an inventory id work on the configured default inventory; so does the manager as an items container.
class InventoriesManager final : public engine::Object, public engine::IInitializable, public IItemsContainer {
  DESCRIBED(InventoriesManager);

 public:
  void Construct(InventoriesConfig& inventoriesConfig, ItemsManager& itemsManager, DatabaseManager& databaseManager);
  /// Loads the saved inventories or, on the first start, makes them from the initial items and saves them.
  void Initialize() override;

  /// Inventory id, item id, amount.
  ItemEvent& OnItemAdded() override { return _added; }
  ItemEvent& OnItemRemoved() override { return _removed; }

  std::shared_ptr<Item> GetItem(const std::string& itemId) override;
  std::shared_ptr<Item> GetItem(const std::string& inventoryId, const std::string& itemId);
  /// A new list of the default inventory's entries; empty while it does not exist.
  std::vector<std::shared_ptr<Item>> GetItems() override;
  /// The inventory's live map, or null.
  InventoryItems* GetItems(const std::string& inventoryId);
  int32_t GetItemAmount(const std::string& id) override;
  int32_t GetItemAmount(const std::string& inventoryId, const std::string& itemId);

  /// Adds whatever the sign: a negative amount lowers the held amount and is announced as it is.
  void AddItem(const std::string& itemId, int32_t itemAmount) override;
  void AddItem(const std::string& inventoryId, const std::string& itemId, int32_t itemAmount);
  /// Only an item with an id and an amount above 0.
  void AddItem(const Item& item) override;
  /// Only when at least `itemAmount` is held; otherwise nothing at all happens.
  void RemoveItem(const std::string& itemId, int32_t itemAmount) override;
  void RemoveItem(const std::string& inventoryId, const std::string& itemId, int32_t itemAmount);
  void RemoveItem(const Item& item) override;
  /// Removes the whole held amount of the default inventory's entry, with one event.
  void RemoveAllItem(const std::string& itemId) override;

  bool ContainsItem(const std::string& inventoryId, const std::string& itemId, int32_t itemAmount);
  bool ContainsItem(const std::string& itemId, int32_t itemAmount) override;
  bool ContainsItem(const std::string& itemId) override { return ContainsItem(itemId, 0); }
  bool ContainsItem(const std::string& inventoryId, const std::string& itemId) {
    return ContainsItem(inventoryId, itemId, 0);
  }
  bool ContainsItem(const Item& item) override;
  bool ContainsItem(const std::string& inventoryId, const Item& item);

  /// Queues the whole state for the save database's delayed write.
  void ProvideItemsToDatabase();
  /// The amount of each item in each inventory, by inventory id and item id: what tools and play scripts read.
  OrderedMap<std::string, OrderedMap<std::string, int32_t>> Amounts() const;
  /// The save-file text of the whole state: compact, with type names on every object and collection.
  std::string ToJson() const;

 private:
  const std::string& DefaultId() const;

  InventoriesConfig* _inventoriesConfig = nullptr;
  ItemsManager* _itemsManager = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  InventoriesMap _items;
  ItemEvent _added;
  ItemEvent _removed;
};

/// Registers the inventories as an entry point, also as the game's items container, with "inventoriesConfig".
class InventoriesManagerInstaller final : public Installer {
  DESCRIBED(InventoriesManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<InventoriesConfig> _inventoriesConfig;
};

}  // namespace game
