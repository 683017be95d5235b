/*
 * Keeps the held items in one nested map, inventory id to item id to item, and queues the text of
 * that whole map for saving after a change. Initialize fills the map from the save or from the
 * configured starting entries and needs the three objects that Construct hands over. The overloads
 * without an inventory id forward to those that take one. A change always runs in the same order:
 * the amount first, then the event, then the queued save. The shared pointers handed out by the
 * getters lead to the held items themselves, not to copies.
 */
#include "economy/inventories/inventories_manager.h"

#include "economy/inventories/inventories_config.h"
#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

namespace game {

void InventoriesManager::Construct(InventoriesConfig& inventoriesConfig, ItemsManager& itemsManager,
                                   DatabaseManager& databaseManager) {
  _inventoriesConfig = &inventoriesConfig;
  _itemsManager = &itemsManager;
  _databaseManager = &databaseManager;
}

namespace {

/// Every entry of a saved inventory is an item with an amount; a save with any other entry is not half taken.
std::string CheckInventories(const InventoriesMap& inventories) {
  // Stops at the first entry that is null or has no amount and names it; empty text means that
  // none was found. An inventory without entries passes.
  for (const auto& [inventoryId, items] : inventories)
    for (const auto& [itemId, item] : items)
      if (!item || !item->HasAmount()) return fmt::format("the entry {} of {} has no amount", itemId, inventoryId);
  return {};
}

}  // namespace

void InventoriesManager::Initialize() {
  // Loading goes into a local map, so _items is still untouched when Load returns false and the
  // initial items are built instead.
  InventoriesMap loaded;
  if (SaveKey::Load<InventoriesMap>(*_databaseManager, _inventoriesConfig->InventoryDatabaseKey(), loaded,
                                    CheckInventories)) {
    for (auto& [id, items] : loaded) _items.Add(id, std::move(items));
    // Returning here keeps the initial items from being granted on top of a save. A starting item
    // added to the configuration later therefore does not reach a player who already has a save.
    return;
  }
  for (const auto& [inventoryId, parameters] : _inventoriesConfig->InitialItems()) {
    InventoryItems items;
    for (const ItemParameters& entry : parameters) {
      // A configured row without an id is skipped, as it would otherwise be stored under an empty
      // key.
      if (entry.DataId.empty()) continue;
      // The key is the configured id, not the one read back from the item, so the entry can be
      // found even when its definition supplies no id.
      items.Add(entry.DataId, std::make_shared<Item>(_itemsManager->GetItemData(entry.DataId), entry.Amount));
    }
    _items.Add(inventoryId, std::move(items));
  }
  // Queued although nobody has changed anything yet: with no save in place, the next start would
  // take this branch again.
  ProvideItemsToDatabase();
}

const std::string& InventoriesManager::DefaultId() const { return _inventoriesConfig->InventoryDefaultId(); }

std::shared_ptr<Item> InventoriesManager::GetItem(const std::string& itemId) { return GetItem(DefaultId(), itemId); }

std::shared_ptr<Item> InventoriesManager::GetItem(const std::string& inventoryId, const std::string& itemId) {
  // A missing inventory and a missing entry both give null. Looking something up never creates it.
  InventoryItems* items = _items.Find(inventoryId);
  if (!items) return nullptr;
  auto* entry = items->Find(itemId);
  return entry ? *entry : nullptr;
}

std::vector<std::shared_ptr<Item>> InventoriesManager::GetItems() {
  std::vector<std::shared_ptr<Item>> list;
  // The list is new but its items are shared with the map. Changing an amount through one of them
  // changes what the player holds, without an event or a save.
  if (InventoryItems* items = _items.Find(DefaultId()))
    for (const auto& [id, item] : *items) list.push_back(item);
  return list;
}

InventoryItems* InventoriesManager::GetItems(const std::string& inventoryId) { return _items.Find(inventoryId); }

int32_t InventoriesManager::GetItemAmount(const std::string& id) { return GetItemAmount(DefaultId(), id); }

int32_t InventoriesManager::GetItemAmount(const std::string& inventoryId, const std::string& itemId) {
  auto item = GetItem(inventoryId, itemId);
  // A missing inventory, a missing entry, an entry without amount and an emptied entry all read as
  // 0. ContainsItem with amount 0 is true only for the last of these.
  return item ? item->Amount() : 0;
}

void InventoriesManager::AddItem(const std::string& itemId, int32_t itemAmount) {
  AddItem(DefaultId(), itemId, itemAmount);
}

void InventoriesManager::AddItem(const std::string& inventoryId, const std::string& itemId, int32_t itemAmount) {
  InventoryItems* items = _items.Find(inventoryId);
  // An unknown inventory id is no error here; its inventory is made on the spot.
  if (!items) items = &_items.Emplace(inventoryId);
  // This pointer and the one above lead into the maps, where a listener's own AddItem may insert.
  // Both are used only before the event is raised.
  auto* entry = items->Find(itemId);
  // The sum saturates: with 2147483647 held, adding 5 leaves 2147483647, while the event still
  // reports 5.
  if (entry) {
    // A saved entry without amount starts from 0.
    if (!(*entry)->HasAmount()) (*entry)->AddAttribute<DynamicsTag, AmountAttribute>(nullptr, Item(0).AmountAttr());
    (*entry)->AmountAttr()->IncreaseValue(itemAmount);
  } else {
    // The first add sets the amount directly, whatever its sign: adding -3 to a missing entry
    // stores -3.
    items->Emplace(itemId, std::make_shared<Item>(_itemsManager->GetItemData(itemId), itemAmount));
  }
  // Listeners may add or remove again; the save below then holds their changes too.
  _added.Raise(inventoryId, itemId, itemAmount);
  ProvideItemsToDatabase();
}

void InventoriesManager::AddItem(const Item& item) {
  if (item.Amount() > 0 && !item.Id().empty()) AddItem(item.Id(), item.Amount());
}

void InventoriesManager::RemoveItem(const std::string& itemId, int32_t itemAmount) {
  RemoveItem(DefaultId(), itemId, itemAmount);
}

void InventoriesManager::RemoveItem(const std::string& inventoryId, const std::string& itemId, int32_t itemAmount) {
  // A true result also proves that the item and its amount attribute exist, so the chained call
  // below needs no null test. With 3 held, removing 5 changes nothing; removing 3 leaves the entry
  // at 0.
  if (!ContainsItem(inventoryId, itemId, itemAmount)) return;
  GetItem(inventoryId, itemId)->AmountAttr()->DecreaseValue(itemAmount);
  _removed.Raise(inventoryId, itemId, itemAmount);
  ProvideItemsToDatabase();
}

void InventoriesManager::RemoveItem(const Item& item) {
  if (item.Amount() > 0 && !item.Id().empty()) RemoveItem(item.Id(), item.Amount());
}

// An entry already at 0 still passes the check, so it raises a removal event with amount 0 and
// queues a save. A balance of -3 is removed as -3, which brings it to 0. A missing entry does
// nothing.
void InventoriesManager::RemoveAllItem(const std::string& itemId) { RemoveItem(itemId, GetItemAmount(itemId)); }

bool InventoriesManager::ContainsItem(const std::string& inventoryId, const std::string& itemId, int32_t itemAmount) {
  auto item = GetItem(inventoryId, itemId);
  // HasAmount is asked separately because Amount gives 0 for a missing attribute, which would
  // satisfy a request for 0.
  return item && item->HasAmount() && item->Amount() >= itemAmount;
}

bool InventoriesManager::ContainsItem(const std::string& itemId, int32_t itemAmount) {
  return ContainsItem(DefaultId(), itemId, itemAmount);
}

bool InventoriesManager::ContainsItem(const Item& item) { return ContainsItem(DefaultId(), item); }

bool InventoriesManager::ContainsItem(const std::string& inventoryId, const Item& item) {
  if (!item.HasId()) return false;
  // An item with no amount above 0 asks only for an entry holding 0 or more; one with amount 5
  // asks for at least 5.
  const int32_t amount = item.HasAmount() && !item.Id().empty() && item.Amount() > 0 ? item.Amount() : 0;
  return ContainsItem(inventoryId, item.Id(), amount);
}

OrderedMap<std::string, OrderedMap<std::string, int32_t>> InventoriesManager::Amounts() const {
  OrderedMap<std::string, OrderedMap<std::string, int32_t>> amounts;
  for (const auto& [inventoryId, items] : _items) {
    auto& inventory = amounts.Emplace(inventoryId);
    for (const auto& [itemId, item] : items) inventory.Emplace(itemId, item && item->HasAmount() ? item->Amount() : 0);
  }
  return amounts;
}

std::string InventoriesManager::ToJson() const {
  // With the replace handler, text that is not valid UTF-8 gets replacement characters; the
  // default handler would throw and stop the save.
  engine::WriteContext ctx(engine::WriteContext::Mode::Save, engine::WriteContext::TypeNames::All);
  return engine::WriteValue(_items, ctx).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

void InventoriesManager::ProvideItemsToDatabase() {
  // The text is made now, so a queued value does not pick up later changes. Each change has to
  // call this again.
  _databaseManager->ProvideByQueue(_inventoriesConfig->InventoryDatabaseKey(), ToJson());
}

void InventoriesManagerInstaller::Install(engine::Container& builder) {
  // The parameter name must equal the one given to INJECT in the manager's description below.
  builder.Register<InventoriesManager>().AsEntryPoint().As<IItemsContainer>().WithParameter("inventoriesConfig",
                                                                                            _inventoriesConfig.Get());
}

}  // namespace game

DESCRIBE(game::ItemParameters, engine::Described, NAMESPACE("Implementations.Inventories"),
         NAMED_FIELD("DataId", DataId, ::engine::FieldInfo::kBoth),
         NAMED_FIELD("Amount", Amount, ::engine::FieldInfo::kBoth));
DESCRIBE(game::InventoriesConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Inventories"),
         EDITOR_FIELD(_inventoryDatabaseKey), EDITOR_FIELD(_inventoryDefaultId), EDITOR_FIELD(_initialItems));
DESCRIBE(game::InventoriesManager, engine::Object, NAMESPACE("Implementations.Inventories"),
         INJECT(Construct, "inventoriesConfig"), INTERFACE(game::IItemsContainer), GETTER("Amounts", Amounts));
DESCRIBE(game::InventoriesManagerInstaller, game::Installer, NAMESPACE("Implementations.Inventories"),
         EDITOR_FIELD(_inventoriesConfig));
