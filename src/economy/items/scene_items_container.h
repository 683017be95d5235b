#pragma once
#include <memory>
#include <string>

#include "economy/items/item.h"
#include "economy/items/items_container.h"
#include "engine/scene/component.h"
#include "framework/attributes/dictionary_converter.h"
#include "framework/utilities/ordered_map.h"

namespace game {

class ItemsManager;

/// Items by id, written as a list of {"Key", "Value"} pairs like an attributable's map.
struct ItemsMap : OrderedMap<std::string, std::shared_ptr<Item>> {};

}  // namespace game

template <>
struct engine::Codec<game::ItemsMap> : game::DictionaryConverter<game::ItemsMap> {};

namespace game {

/// A container that lives as long as its scene; its contents come from content and change at run time, unsaved.
/// Entries stay at 0 once emptied.
class SceneItemsContainer final : public engine::Component, public IItemsContainer {
  DESCRIBED(SceneItemsContainer);

 public:
  void Construct(ItemsManager& itemsManager) { _itemsManager = &itemsManager; }

  const std::string& Id() const { return _id; }
  const ItemsMap& Items() const { return _items; }

  ItemEvent& OnItemAdded() override { return _added; }
  ItemEvent& OnItemRemoved() override { return _removed; }
  std::shared_ptr<Item> GetItem(const std::string& itemId) override;
  std::vector<std::shared_ptr<Item>> GetItems() override;
  int32_t GetItemAmount(const std::string& id) override;
  /// Adds whatever the amount, making a new entry from the item's definition.
  void AddItem(const std::string& itemId, int32_t itemAmount) override;
  void AddItem(const Item& item) override;
  /// Only when at least that much is held.
  void RemoveItem(const std::string& itemId, int32_t itemAmount) override;
  void RemoveItem(const Item& item) override;
  /// Removes the whole held amount of the id with one removal event, as inventories do; nothing when none is held.
  void RemoveAllItem(const std::string& itemId) override;
  /// An entry with an amount of 0 or more.
  bool ContainsItem(const std::string& itemId) override;
  bool ContainsItem(const std::string& itemId, int32_t itemAmount) override;
  bool ContainsItem(const Item& item) override;

 private:
  std::string _id;
  ItemsMap _items;
  ItemsManager* _itemsManager = nullptr;
  ItemEvent _added;
  ItemEvent _removed;
};

/// A plain, unsaved record of items with an id. Its events carry the record itself.
class ItemsContainer final : public engine::Object {
  DESCRIBED(ItemsContainer);

 public:
  using ItemEvent = engine::Event<ItemsContainer*, std::string, int32_t>;

  ItemsContainer() = default;
  explicit ItemsContainer(std::string id) : _id(std::move(id)) {}
  void Construct(ItemsManager& itemsManager) { _itemsManager = &itemsManager; }

  const std::string& Id() const { return _id; }
  const ItemsMap& Items() const { return _items; }
  ItemEvent OnItemAdded;
  ItemEvent OnItemRemoved;

  std::shared_ptr<Item> GetItem(const std::string& id);
  /// An entry with an amount above 0.
  bool ContainsItem(const std::string& id);
  bool ContainsItem(const std::string& id, int32_t amount);
  void AddItem(const std::string& id, int32_t amount);
  void RemoveItem(const std::string& id, int32_t amount);

 private:
  std::string _id;
  ItemsMap _items;
  ItemsManager* _itemsManager = nullptr;
};

}  // namespace game
