/*
 * Presents the manager's inventory named by _id as an items container and holds no items itself.
 * Calls are passed on to the manager with _id filled in. Enable starts Subscribe, which waits for
 * Construct and then listens to the manager, so a change made through this object also comes back
 * by way of the manager's event. Without a manager the lookups give null, an empty list, 0 or
 * false, and adding or removing does nothing.
 */
#include "economy/inventories/inventory.h"

#include "economy/inventories/inventories_manager.h"

namespace game {

std::shared_ptr<IAttribute> CapacityAttribute::CopyInstance() const {
  auto copy = std::make_shared<CapacityAttribute>();
  copy->SetInstance(this);
  return copy;
}

void Inventory::Construct(InventoriesManager& inventoriesManager) {
  _inventoriesManager = engine::Ref<InventoriesManager>(&inventoriesManager);
  // A flag of its own, because a null manager can mean either not yet given or already gone;
  // Subscribe waits only in the first case.
  _isConstructed = true;
}

void Inventory::Enable() {
  AttributableBehaviour::Enable();
  // Once found, the attribute is kept for good. If it is missing, the inventory counts as
  // unlimited and the search is repeated at the next enabling.
  if (!_capacityAttribute) _capacityAttribute = GetAttribute<DynamicsTag, CapacityAttribute>();
  Subscribe(WhileEnabled());
}

void Inventory::Disable() {
  // The handlers are attached only once Subscribe has run to its end, so a component disabled
  // while still waiting has none to take off.
  if (_isSubscribed && Manager()) {
    Manager()->OnItemAdded().Unsubscribe(this, &Inventory::HandleItemAdding);
    Manager()->OnItemRemoved().Unsubscribe(this, &Inventory::HandleItemRemoving);
  }
  _isSubscribed = false;
  AttributableBehaviour::Disable();
}

engine::Async<> Inventory::Subscribe(engine::CancelToken token) {
  while (!_isConstructed) co_await engine::NextFrame(token);
  if (!Manager()) co_return;
  Manager()->OnItemAdded().Subscribe(this, &Inventory::HandleItemAdding);
  Manager()->OnItemRemoved().Subscribe(this, &Inventory::HandleItemRemoving);
  _isSubscribed = true;
}

void Inventory::HandleItemAdding(std::string inventoryId, std::string itemId, int32_t amount) {
  // The manager raises one event for all its inventories, so those of the others are filtered out
  // here.
  if (inventoryId == _id) _added.Raise(inventoryId, itemId, amount);
}

void Inventory::HandleItemRemoving(std::string inventoryId, std::string itemId, int32_t amount) {
  if (inventoryId == _id) _removed.Raise(inventoryId, itemId, amount);
}

bool Inventory::CanAdd(int32_t itemAmount) {
  if (!_capacityAttribute) return true;
  // Summed in 64 bits, since several entries can together exceed the 32-bit range.
  int64_t held = 0;
  if (Manager())
    if (InventoryItems* items = Manager()->GetItems(_id))
      for (const auto& [id, item] : *items) held += item ? item->Amount() : 0;
  // With capacity 10 and 6 held, adding 3 is allowed (9 < 10) but adding 4 is not (10 < 10 is
  // false). An inventory that does not exist yet counts as holding 0.
  return itemAmount + held < _capacityAttribute->Value();
}

std::shared_ptr<Item> Inventory::GetItem(const std::string& itemId) {
  return Manager() ? Manager()->GetItem(_id, itemId) : nullptr;
}

std::vector<std::shared_ptr<Item>> Inventory::GetItems() {
  std::vector<std::shared_ptr<Item>> list;
  if (!Manager()) return list;
  if (InventoryItems* items = Manager()->GetItems(_id))
    for (const auto& [id, item] : *items) list.push_back(item);
  return list;
}

int32_t Inventory::GetItemAmount(const std::string& id) { return Manager() ? Manager()->GetItemAmount(_id, id) : 0; }

void Inventory::AddItem(const std::string& itemId, int32_t itemAmount) {
  // An amount that does not fit is refused whole, with no partial add and no event.
  if (Manager() && CanAdd(itemAmount)) Manager()->AddItem(_id, itemId, itemAmount);
}

void Inventory::AddItem(const Item& item) {
  if (!item.Id().empty() && item.Amount() > 0) AddItem(item.Id(), item.Amount());
}

void Inventory::RemoveItem(const std::string& itemId, int32_t itemAmount) {
  if (Manager() && Manager()->ContainsItem(_id, itemId, itemAmount)) Manager()->RemoveItem(_id, itemId, itemAmount);
}

void Inventory::RemoveItem(const Item& item) {
  if (!item.Id().empty() && item.Amount() > 0) RemoveItem(item.Id(), item.Amount());
}

void Inventory::RemoveAllItem(const std::string& itemId) { RemoveItem(itemId, GetItemAmount(itemId)); }

bool Inventory::ContainsItem(const std::string& itemId) { return Manager() && Manager()->ContainsItem(_id, itemId); }

bool Inventory::ContainsItem(const std::string& itemId, int32_t itemAmount) {
  return Manager() && Manager()->ContainsItem(_id, itemId, itemAmount);
}

bool Inventory::ContainsItem(const Item& item) { return Manager() && Manager()->ContainsItem(_id, item); }

}  // namespace game

DESCRIBE(game::CapacityAttribute, game::IntAttribute, SAVABLE("Implementations.Inventories"));
DESCRIBE(game::Inventory, game::AttributableBehaviour, NAMESPACE("Implementations.Inventories"), EDITOR_FIELD(_id),
         INJECT(Construct), INTERFACE(game::IItemsContainer));
