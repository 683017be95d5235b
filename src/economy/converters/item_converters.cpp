/*
 * Converts records of several kinds into either an item with an amount or the definition behind
 * the record. Both Convert methods try one type after another and return null when none fits.
 * ItemConverter refills a single cached item, while StaticDataConverter asks the items or cases
 * manager and so needs Construct first.
 */
#include "economy/converters/item_converters.h"

#include "economy/cases/cases_manager.h"
#include "economy/items/items_manager.h"
#include "economy/purchases/prices.h"
#include "economy/rewards/rewards.h"

namespace game {

namespace {
std::string IdOf(IAttributable& record) {
  auto id = record.GetAttribute<StaticsTag, IdAttribute>();
  return id ? id->Value().value_or("") : "";
}
}  // namespace

IData* ItemConverter::Convert(IData* sourceData) {
  // An item comes back as the very object passed in, not as the cached one.
  if (auto* item = dynamic_cast<Item*>(sourceData)) return item;
  if (auto* record = dynamic_cast<IAttributable*>(sourceData)) {
    // The amount is read under DynamicsTag but the id under StaticsTag; a record without an amount
    // counts as 0.
    auto amount = record->GetAttribute<DynamicsTag, AmountAttribute>();
    return GetItem(IdOf(*record), amount ? amount->Value() : 0);
  }
  if (auto* reward = dynamic_cast<ItemReward*>(sourceData)) return GetItem(reward->ItemId(), reward->Amount());
  if (auto* price = dynamic_cast<ItemPrice*>(sourceData)) return GetItem(price->ItemId(), price->Amount());
  return nullptr;
}

Item* ItemConverter::GetItem(const std::string& id, int32_t amount) {
  // Use a result before converting again: after a reward of 5 A and then a price of 3 B, both
  // returned pointers show 3 B.
  if (!_cachedItem) _cachedItem = std::make_shared<Item>();
  _cachedItem->IdAttr()->SetValue(id);
  _cachedItem->AmountAttr()->SetValue(amount);
  return _cachedItem.get();
}

void StaticDataConverter::Construct(ItemsManager& itemsManager, CasesManager& casesManager) {
  _itemsManager = &itemsManager;
  _casesManager = &casesManager;
}

IData* StaticDataConverter::Convert(IData* sourceData) {
  if (auto* data = dynamic_cast<ItemData*>(sourceData)) return data;
  if (auto* record = dynamic_cast<IAttributable*>(sourceData)) return _itemsManager->GetItemData(IdOf(*record));
  if (auto* reward = dynamic_cast<ItemReward*>(sourceData)) return _itemsManager->GetItemData(reward->ItemId());
  if (auto* price = dynamic_cast<ItemPrice*>(sourceData)) return _itemsManager->GetItemData(price->ItemId());
  // This result is a CaseData, not an ItemData, although the converter is declared for ItemData,
  // so callers must check the type.
  if (auto* reward = dynamic_cast<CaseReward*>(sourceData)) return _casesManager->GetCaseData(reward->CaseId());
  return nullptr;
}

}  // namespace game

DESCRIBE(game::ItemConverter, game::IConverter, SAVABLE("Implementations.Converters"));
DESCRIBE(game::StaticDataConverter, game::IConverter, SAVABLE("Implementations.Converters"), INJECT(Construct));
