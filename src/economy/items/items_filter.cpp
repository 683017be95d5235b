/*
 * Implements the rules that pick which items may move, and how many. The item-list forms of the id
 * and amount filters reduce their input to parallel id and amount lists and pass those to the
 * other form, where the rule itself sits. Filters can be nested through the complex one, which
 * runs them all on the same input and merges the results. Selecting moves nothing; the caller acts
 * on the returned list.
 */
#include "economy/items/items_filter.h"

#include <algorithm>
#include <stdexcept>

#include "economy/purchases/prices.h"

namespace game {
namespace {

/// An item with an amount above 0 and an id: the only kind that moves between containers.
bool Movable(const Item& item) { return item.Amount() > 0 && !item.Id().empty(); }

}  // namespace

ItemList EmptyItemsFilter::Select(const std::vector<std::string>& itemsIds, const std::vector<int32_t>& itemsAmounts) {
  ItemList selected;
  // Entries without a partner are dropped: three ids with two amounts give two items.
  for (size_t i = 0; i < std::min(itemsIds.size(), itemsAmounts.size()); ++i)
    selected.push_back(std::make_shared<Item>(itemsIds[i], itemsAmounts[i]));
  return selected;
}

const std::string& ByIdItemsFilter::ItemId() const {
  if (!_itemId) throw std::logic_error("the items filter has no item id to compare with");
  return *_itemId;
}

ItemList ByIdItemsFilter::Select(const std::vector<std::string>& itemsIds, const std::vector<int32_t>& itemsAmounts) {
  ItemList selected;
  for (size_t i = 0; i < std::min(itemsIds.size(), itemsAmounts.size()); ++i)
    if (itemsIds[i] == ItemId()) selected.push_back(std::make_shared<Item>(itemsIds[i], itemsAmounts[i]));
  return selected;
}

ItemList ByIdItemsFilter::Select(const ItemList& items) {
  std::vector<std::string> ids;
  std::vector<int32_t> amounts;
  for (const auto& item : items) {
    // Skipped items go into neither list, which keeps the two aligned by index.
    if (!item || !Movable(*item)) continue;
    ids.push_back(item->Id());
    amounts.push_back(item->Amount());
  }
  return Select(ids, amounts);
}

void ByIdItemsFilter::Reset(IData* data) {
  // Null or other data fails the cast and leaves the current id as it was.
  if (auto* price = dynamic_cast<ItemPrice*>(data)) _itemId = price->ItemId();
}

ByAmountItemsFilter::ByAmountItemsFilter(IItemsContainer* itemsContainer, std::string itemId, int32_t itemMaxAmount)
    : ByIdItemsFilter(std::move(itemId)), _itemsContainer(itemsContainer), _itemMaxAmount(itemMaxAmount) {}

int32_t ByAmountItemsFilter::Held() const {
  auto item = _itemsContainer->GetItem(ItemId());
  return item ? item->Amount() : 0;
}

ItemList ByAmountItemsFilter::Select(const std::vector<std::string>& itemsIds,
                                     const std::vector<int32_t>& itemsAmounts) {
  ItemList selected;
  // Held needs the item id, so without one this throws even for empty lists.
  const int32_t held = Held();
  if (held >= _itemMaxAmount || itemsIds.empty()) return selected;
  const int32_t room = _itemMaxAmount - held;
  // Several entries of the id share the room: each is given the smaller of its own amount and the room left.
  int32_t left = room;
  for (size_t i = 0; i < std::min(itemsIds.size(), itemsAmounts.size()); ++i) {
    // An amount below 0 must not get through: subtracting it would enlarge the room left.
    if (itemsIds[i] != ItemId() || itemsAmounts[i] <= 0) continue;
    // With a maximum of 10 and 4 held the room is 6: entries of 5 and 3 are given 5 and 1.
    const int32_t given = std::min(itemsAmounts[i], left);
    selected.push_back(std::make_shared<Item>(ItemId(), given));
    left -= given;
    // Stops once the room is used up, so no items with amount 0 are produced.
    if (left <= 0) break;
  }
  return selected;
}

ItemList ByAmountItemsFilter::Select(const ItemList& items) {
  std::vector<std::string> ids;
  std::vector<int32_t> amounts;
  for (const auto& item : items) {
    if (!item || item->Amount() <= 0 || item->Id() != ItemId()) continue;
    ids.push_back(item->Id());
    // Only a first cap, which ignores what is held; the list form takes that off. With a maximum
    // of 10 and 4 held, an item of 50 becomes 10 here and 6 there.
    amounts.push_back(std::min(item->Amount(), _itemMaxAmount));
  }
  return Select(ids, amounts);
}

void ByAmountItemsFilter::Reset(IData* data) {
  if (auto* price = dynamic_cast<ItemPrice*>(data)) {
    _itemId = price->ItemId();
    // The price's amount becomes the ceiling, so with a price of 5 and 3 already held, 2 more may
    // pass. The container stays the same.
    _itemMaxAmount = price->Amount();
  }
}

ItemList ComplexItemsFilter::Union(const std::vector<ItemList>& selections) {
  std::vector<std::pair<std::string, int32_t>> kept;
  for (const auto& selection : selections) {
    for (const auto& item : selection) {
      if (!item) continue;
      const std::string id = item->Id();
      auto same = [&](const auto& entry) { return entry.first == id; };
      // Amounts for one id are not summed: if the first filter gives 3 and the second 5, the
      // result is 3. The order of the filters therefore matters.
      if (std::none_of(kept.begin(), kept.end(), same)) kept.emplace_back(id, item->Amount());
    }
  }
  ItemList result;
  // New items are built, because a filter may hand back the caller's own objects, as the empty
  // filter does.
  for (auto& [id, amount] : kept) result.push_back(std::make_shared<Item>(id, amount));
  return result;
}

ItemList ComplexItemsFilter::Select(const std::vector<std::string>& itemsIds,
                                    const std::vector<int32_t>& itemsAmounts) {
  std::vector<ItemList> selections;
  // Empty slots are skipped. Each filter sees the full input, not what an earlier one left over.
  for (const auto& filter : _itemsFilters)
    if (filter) selections.push_back(filter->Select(itemsIds, itemsAmounts));
  return Union(selections);
}

ItemList ComplexItemsFilter::Select(const ItemList& items) {
  std::vector<ItemList> selections;
  for (const auto& filter : _itemsFilters)
    if (filter) selections.push_back(filter->Select(items));
  return Union(selections);
}

void ComplexItemsFilter::Reset(IData* data) {
  for (const auto& filter : _itemsFilters)
    if (filter) filter->Reset(data);
}

}  // namespace game

DESCRIBE(game::IItemsFilter, engine::Described, NAMESPACE("Implementations.Items"));
DESCRIBE(game::EmptyItemsFilter, game::IItemsFilter, SAVABLE("Implementations.Items"));
DESCRIBE(game::ByIdItemsFilter, game::IItemsFilter, EDITOR_FIELD(_itemId), SAVABLE("Implementations.Items"));
DESCRIBE(game::ByAmountItemsFilter, game::ByIdItemsFilter, EDITOR_FIELD(_itemsContainer), EDITOR_FIELD(_itemMaxAmount),
         SAVABLE("Implementations.Items"));
DESCRIBE(game::ComplexItemsFilter, game::IItemsFilter, EDITOR_FIELD(_itemsFilters), SAVABLE("Implementations.Items"));
