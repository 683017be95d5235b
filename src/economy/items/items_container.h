#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/type.h"

namespace game {

class Item;

/// A container of items keyed by item id. What is added, when a removal is refused and which events fire belong to
/// each implementation: the inventories, one inventory shown in a scene, and the scene's own containers.
class IItemsContainer : public virtual engine::Described {
 public:
  /// Container id, item id, amount.
  using ItemEvent = engine::Event<std::string, std::string, int32_t>;

  virtual ItemEvent& OnItemAdded() = 0;
  virtual ItemEvent& OnItemRemoved() = 0;

  /// The held item itself, or null.
  virtual std::shared_ptr<Item> GetItem(const std::string& itemId) = 0;
  /// A new list of the held items.
  virtual std::vector<std::shared_ptr<Item>> GetItems() = 0;
  /// 0 when the item is not held.
  virtual int32_t GetItemAmount(const std::string& id) = 0;
  virtual void AddItem(const std::string& itemId, int32_t itemAmount) = 0;
  virtual void AddItem(const Item& item) = 0;
  virtual void RemoveItem(const std::string& itemId, int32_t itemAmount) = 0;
  virtual void RemoveItem(const Item& item) = 0;
  virtual void RemoveAllItem(const std::string& itemId) = 0;
  virtual bool ContainsItem(const std::string& itemId) = 0;
  virtual bool ContainsItem(const std::string& itemId, int32_t itemAmount) = 0;
  virtual bool ContainsItem(const Item& item) = 0;
};

}  // namespace game
