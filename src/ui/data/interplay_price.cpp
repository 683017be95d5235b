/*
 * Shows what a price demands and how much of it is held. The container splits a price into parts,
 * wraps each in a record it owns and lends that record to a freshly fetched view. The requirement
 * view reads one such record, writes the label and then listens to the items container so that
 * additions refresh the text.
 */
#include "ui/data/interplay_price.h"

#include <fmt/format.h>

#include "framework/assets/assets_manager.h"

DESCRIBE(game::InterplayPriceData, game::IData, NAMESPACE("Implementations.UI"));
DESCRIBE(game::InterplayPricesContainer, game::BaseDataContainer, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_interplayPriceViewContract), EDITOR_FIELD(_interplayPriceContainer), INJECT(Construct));
DESCRIBE(game::ItemAmountRequirementView, game::AbstractDataView, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_amountLabel), EDITOR_FIELD(_prefix), EDITOR_FIELD(_suffix), EDITOR_FIELD(_separator),
         EDITOR_FIELD(_hideSingleItem));

namespace game {

void InterplayPricesContainer::Initialize(IData* data) {
  BaseDataContainer::Initialize(data);
  // Counted before the record is examined, so a null or unsuitable record also cancels a fetch
  // still running.
  const uint32_t generation = ++_generation;
  if (_interplayPriceViewContract) _assetsManager->EnqueueContract(_interplayPriceViewContract);
  std::vector<engine::Ref<BaseDataContainer>> shown = std::move(_interplayPriceList);
  _interplayPriceList.clear();
  for (const auto& view : shown)
    if (view) view->Release();
  // Dropped only after the old views are released, since those views borrow these records.
  _partRecords.clear();

  auto* record = dynamic_cast<InterplayPriceData*>(data);
  if (!record) return;
  std::vector<std::shared_ptr<IPrice>> prices;
  if (auto* complex = dynamic_cast<ComplexPrice*>(record->ItemsPrice.get())) {
    prices = complex->Prices();
  } else if (std::dynamic_pointer_cast<ItemPrice>(record->ItemsPrice)) {
    // A single item price becomes a list of one, so both cases share the same path. Other kinds of
    // price leave the list empty and no views are fetched.
    prices.push_back(record->ItemsPrice);
  }
  // Not awaited. The container reference and the prices go in by value because the borrowed record
  // may be gone when the fetch resumes.
  if (!prices.empty()) ShowPrices(record->ItemsContainer, std::move(prices), generation);
}

engine::Async<> InterplayPricesContainer::ShowPrices(engine::Ref<IItemsContainer> container,
                                                     std::vector<std::shared_ptr<IPrice>> prices, uint32_t generation) {
  for (auto& price : prices) {
    BaseDataContainer* view =
        co_await _assetsManager->GetAsset<BaseDataContainer>(_interplayPriceViewContract, _interplayPriceContainer);
    // Has to follow the await directly: after two quick initializations the first run holds 1
    // while the field is 2, so it must not touch the lists.
    if (generation != _generation) {
      // A newer initialization owns the list now.
      if (view) view->Release();
      co_return;
    }
    if (!view) continue;
    _interplayPriceList.emplace_back(view);
    // Records are held by shared pointer, so growth of the vector does not move them and the
    // pointers lent to earlier views stay valid.
    auto& part = _partRecords.emplace_back(std::make_shared<InterplayPriceData>(container.Get(), std::move(price)));
    view->Initialize(part.get());
  }
}

void ItemAmountRequirementView::Initialize(IData* data) {
  auto* record = dynamic_cast<InterplayPriceData*>(data);
  if (!record) return;
  // The copy shares ownership of the price, so later item events are answered without reading the
  // borrowed record.
  _attributableData = *record;
  // Must come before _inventory is replaced, because it unsubscribes from the container that field
  // names.
  Unwatch();
  _inventory = record->ItemsContainer;
  if (IItemsContainer* inventory = _inventory.Get())
    inventory->OnItemAdded().Subscribe(this, &ItemAmountRequirementView::UpdateView);
  auto* price = dynamic_cast<ItemPrice*>(record->ItemsPrice.get());
  if (!price) return;
  IItemsContainer* inventory = _inventory.Get();
  SetText(static_cast<float>(price->Amount()),
          static_cast<float>(inventory ? inventory->GetItemAmount(price->ItemId()) : 0));
  _lastData = data;
}

void ItemAmountRequirementView::SetText(float requiredAmount, float lastAmount) {
  if (!_amountLabel) return;
  if (_hideSingleItem && lastAmount <= 1) {
    _amountLabel->SetText("");
    return;
  }
  // The held amount is printed first, although it is the second parameter.
  _amountLabel->SetText(fmt::format("{}{}{}{}{}", _prefix, lastAmount, _separator, requiredAmount, _suffix));
}

void ItemAmountRequirementView::UpdateView(std::string, std::string itemId, int32_t) {
  auto* price = dynamic_cast<ItemPrice*>(_attributableData.ItemsPrice.get());
  IItemsContainer* inventory = _inventory.Get();
  // Additions of other items are ignored. For the right item the total is read from the container
  // again, so the event's own amount is not used.
  if (!price || !inventory || itemId != price->ItemId()) return;
  SetText(static_cast<float>(price->Amount()), static_cast<float>(inventory->GetItemAmount(itemId)));
}

// Enabling again does not resume the watch; the next Initialize does.
void ItemAmountRequirementView::Disable() {
  AbstractDataView::Disable();
  Unwatch();
}

// May be called repeatedly: once the reference is empty or its container gone, there is nothing to
// unsubscribe from.
void ItemAmountRequirementView::Unwatch() {
  if (IItemsContainer* inventory = _inventory.Get())
    inventory->OnItemAdded().Unsubscribe(this, &ItemAmountRequirementView::UpdateView);
  _inventory = nullptr;
}

}  // namespace game
