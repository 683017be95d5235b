#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "economy/items/item.h"
#include "economy/items/item_data.h"
#include "framework/converters/converters_manager.h"

namespace game {

class CasesManager;
class ItemsManager;

/// Turns an item, an attributable record, an item reward or an item price into an item (id and amount). Every
/// conversion hands out the same item object, refilled.
class ItemConverter final : public Converter<IData, Item> {
  DESCRIBED(ItemConverter);

 public:
  void Initialize() override {}
  /// An item as it is; null for records of other kinds.
  IData* Convert(IData* sourceData) override;
  /// The one item of this converter, set to the id and the amount.
  Item* GetItem(const std::string& id, int32_t amount);

 private:
  std::shared_ptr<Item> _cachedItem;
};

/// Turns a record into the definition it stands for: an item's definition, or a case reward's case.
class StaticDataConverter final : public Converter<IData, ItemData> {
  DESCRIBED(StaticDataConverter);

 public:
  void Construct(ItemsManager& itemsManager, CasesManager& casesManager);
  void Initialize() override {}
  /// A definition as it is; null for records of other kinds and for unknown ids.
  IData* Convert(IData* sourceData) override;

 private:
  ItemsManager* _itemsManager = nullptr;
  CasesManager* _casesManager = nullptr;
};

}  // namespace game
