#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "economy/items/item.h"
#include "economy/items/items_container.h"
#include "engine/core/async.h"
#include "engine/core/object.h"
#include "framework/attributes/attributables.h"
#include "framework/attributes/number_attributes.h"

namespace game {

class InventoriesManager;

/// The most an inventory shown in a scene may hold, all entries together.
class CapacityAttribute final : public Kind<CapacityAttribute, IntAttribute> {
 public:
  std::shared_ptr<IAttribute> CopyInstance() const override;
};

/// One inventory of the manager shown in a scene as an items container, optionally limited by the CapacityAttribute
/// under its own DynamicsTag. While enabled it relays every change of its inventory, however it was made.
class Inventory final : public AttributableBehaviour, public IItemsContainer {
  DESCRIBED(Inventory);

 public:
  void Construct(InventoriesManager& inventoriesManager);

  const std::string& Id() const { return _id; }

  ItemEvent& OnItemAdded() override { return _added; }
  ItemEvent& OnItemRemoved() override { return _removed; }

  /// True without capacity; otherwise the amount plus everything held must stay strictly below it.
  bool CanAdd(int32_t itemAmount);
  std::shared_ptr<Item> GetItem(const std::string& itemId) override;
  std::vector<std::shared_ptr<Item>> GetItems() override;
  int32_t GetItemAmount(const std::string& id) override;
  void AddItem(const std::string& itemId, int32_t itemAmount) override;
  void AddItem(const Item& item) override;
  void RemoveItem(const std::string& itemId, int32_t itemAmount) override;
  void RemoveItem(const Item& item) override;
  void RemoveAllItem(const std::string& itemId) override;
  bool ContainsItem(const std::string& itemId) override;
  bool ContainsItem(const std::string& itemId, int32_t itemAmount) override;
  bool ContainsItem(const Item& item) override;

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> Subscribe(engine::CancelToken token);
  void HandleItemAdding(std::string inventoryId, std::string itemId, int32_t amount);
  void HandleItemRemoving(std::string inventoryId, std::string itemId, int32_t amount);

  std::string _id;
  /// Null once the manager is gone: the scope may end before the scene does.
  InventoriesManager* Manager() const { return _inventoriesManager.Get(); }

  engine::Ref<InventoriesManager> _inventoriesManager;
  bool _isConstructed = false;
  bool _isSubscribed = false;
  std::shared_ptr<CapacityAttribute> _capacityAttribute;
  ItemEvent _added;
  ItemEvent _removed;
};

}  // namespace game
