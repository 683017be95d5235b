/*
 * Keeps item amounts by id in two containers that share the same two helpers: one is a scene
 * component, the other a plain object. Adding either raises the amount of an existing entry or
 * creates one from the item registry, and removing first checks that enough is held. Each change
 * is made before its event is raised, so listeners read the new amount.
 */
#include "economy/items/scene_items_container.h"

#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"

namespace game {
namespace {

// Without a registry, or with an id it does not know, the entry is still made, with a null
// definition and the given amount.
std::shared_ptr<Item> NewEntry(ItemsManager* itemsManager, const std::string& itemId, int32_t amount) {
  return std::make_shared<Item>(itemsManager ? itemsManager->GetItemData(itemId) : nullptr, amount);
}

/// Content may list an entry without amount: it then starts from 0.
void Increase(Item& item, int32_t amount) {
  // The amount attribute is borrowed from a temporary item of amount 0, so adding 3 to an entry
  // without one gives 3.
  if (!item.HasAmount()) item.AddAttribute<DynamicsTag, AmountAttribute>(nullptr, Item(0).AmountAttr());
  item.AmountAttr()->IncreaseValue(amount);
}

}  // namespace

std::shared_ptr<Item> SceneItemsContainer::GetItem(const std::string& itemId) {
  auto* entry = _items.Find(itemId);
  return entry ? *entry : nullptr;
}

std::vector<std::shared_ptr<Item>> SceneItemsContainer::GetItems() {
  std::vector<std::shared_ptr<Item>> items;
  for (const auto& [id, item] : _items) items.push_back(item);
  return items;
}

int32_t SceneItemsContainer::GetItemAmount(const std::string& id) {
  auto item = GetItem(id);
  return item ? item->Amount() : 0;
}

// Raises the event with the amount added, not the new total: 2 held plus 3 added reports 3.
void SceneItemsContainer::AddItem(const std::string& itemId, int32_t itemAmount) {
  if (auto item = GetItem(itemId)) {
    Increase(*item, itemAmount);
  } else {
    _items.Emplace(itemId, NewEntry(_itemsManager, itemId, itemAmount));
  }
  _added.Raise(_id, itemId, itemAmount);
}

// Unlike the overload by id, this one ignores amounts of 0 or less and items without id.
void SceneItemsContainer::AddItem(const Item& item) {
  if (item.Amount() > 0 && !item.Id().empty()) AddItem(item.Id(), item.Amount());
}

void SceneItemsContainer::RemoveItem(const std::string& itemId, int32_t itemAmount) {
  // All or nothing: with 3 held, a request for 5 removes nothing and raises no event.
  if (!ContainsItem(itemId, itemAmount)) return;
  GetItem(itemId)->AmountAttr()->DecreaseValue(itemAmount);
  _removed.Raise(_id, itemId, itemAmount);
}

void SceneItemsContainer::RemoveItem(const Item& item) {
  if (item.Amount() > 0 && !item.Id().empty()) RemoveItem(item.Id(), item.Amount());
}

void SceneItemsContainer::RemoveAllItem(const std::string& itemId) {
  auto item = GetItem(itemId);
  // The held amount is passed on as the request, so the check in RemoveItem passes and the event
  // carries that full amount.
  if (item && item->HasAmount() && item->Amount() > 0) RemoveItem(itemId, item->Amount());
}

// An entry emptied to 0 still counts here, while the one-argument check of ItemsContainer below
// says no.
bool SceneItemsContainer::ContainsItem(const std::string& itemId) { return ContainsItem(itemId, 0); }

bool SceneItemsContainer::ContainsItem(const std::string& itemId, int32_t itemAmount) {
  auto item = GetItem(itemId);
  return item && item->HasAmount() && item->Amount() >= itemAmount;
}

bool SceneItemsContainer::ContainsItem(const Item& item) {
  if (item.Id().empty()) return false;
  // An item with no positive amount asks only whether an entry with an amount exists.
  return ContainsItem(item.Id(), item.Amount() > 0 ? item.Amount() : 0);
}

std::shared_ptr<Item> ItemsContainer::GetItem(const std::string& id) {
  auto* entry = _items.Find(id);
  return entry ? *entry : nullptr;
}

bool ItemsContainer::ContainsItem(const std::string& id) {
  auto item = GetItem(id);
  return item && item->Amount() > 0;
}

// With an amount of 0 this accepts an emptied entry, which the overload above refuses.
bool ItemsContainer::ContainsItem(const std::string& id, int32_t amount) {
  auto item = GetItem(id);
  return item && item->HasAmount() && item->Amount() >= amount;
}

void ItemsContainer::AddItem(const std::string& id, int32_t amount) {
  if (auto item = GetItem(id)) {
    Increase(*item, amount);
  } else {
    _items.Emplace(id, NewEntry(_itemsManager, id, amount));
  }
  OnItemAdded.Raise(this, id, amount);
}

void ItemsContainer::RemoveItem(const std::string& id, int32_t amount) {
  if (!ContainsItem(id, amount)) return;
  GetItem(id)->AmountAttr()->DecreaseValue(amount);
  OnItemRemoved.Raise(this, id, amount);
}

}  // namespace game

DESCRIBE(game::IItemsContainer, engine::Described, NAMESPACE("Implementations.Items"));
DESCRIBE(game::SceneItemsContainer, engine::Component, NAMESPACE("Implementations.Items"), EDITOR_FIELD(_id),
         EDITOR_FIELD(_items), INJECT(Construct), INTERFACE(game::IItemsContainer));
DESCRIBE(game::ItemsContainer, engine::Object, SAVABLE("Implementations.Items"), FIELD(_id), FIELD(_items),
         INJECT(Construct));
