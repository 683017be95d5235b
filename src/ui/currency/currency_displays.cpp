/*
 * Keeps two kinds of counter up to date: the amount of an item in an inventory, and the number of
 * victories. The item counter can be constructed and enabled in either order; both paths go
 * through Subscribe, which acts once both the references and a free subscription are there. While
 * subscribed it also registers its rectangle with the published animations controller. The
 * victories counter instead waits inside UpdateState for its manager.
 */
#include "ui/currency/currency_displays.h"

#include "economy/inventories/inventories_manager.h"
#include "economy/items/item.h"
#include "framework/data/data_manager.h"
#include "framework/utilities/extension_methods.h"
#include "progression/levels/levels_manager.h"
#include "ui/currency/currency_animations_controller.h"

DESCRIBE(game::ItemAmountDisplay, game::UiElement, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_itemId),
         EDITOR_FIELD(_inventoryId), EDITOR_FIELD(_amountText), INJECT(Construct));
DESCRIBE(game::VictoriesDisplay, game::UiElement, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_amountText),
         INJECT(Construct));

namespace game {

void ItemAmountDisplay::Construct(InventoriesManager& inventoriesManager, DataManager& dataManager) {
  _inventoriesManager = &inventoriesManager;
  _dataManager = &dataManager;
  // This subscription lasts until Destroyed, unlike the inventory events, which come and go with
  // enabling.
  dataManager.SubscribeToDataUpdates<CurrencyAnimationsController>(CurrencyAnimationsController::DataID, this,
                                                                   &ItemAmountDisplay::OnControllerPublished);
  _constructed = true;
  Subscribe();
  UpdateState();
}

void ItemAmountDisplay::Destroyed() {
  UiElement::Destroyed();
  // The manager is held through a handle because it may be gone before this counter is.
  if (DataManager* dataManager = _dataManager.Get())
    dataManager->UnsubscribeToDataUpdates<CurrencyAnimationsController>(CurrencyAnimationsController::DataID, this,
                                                                        &ItemAmountDisplay::OnControllerPublished);
}

void ItemAmountDisplay::Enable() {
  UiElement::Enable();
  // The amount may have changed while the counter was disabled and deaf to the inventory events,
  // so it is read again.
  if (_constructed) UpdateState();
  Subscribe();
}

void ItemAmountDisplay::Subscribe() {
  if (_subscribed || !_constructed) return;
  _subscribed = true;
  _inventoriesManager->OnItemAdded().Subscribe(this, &ItemAmountDisplay::OnChanged);
  _inventoriesManager->OnItemRemoved().Subscribe(this, &ItemAmountDisplay::OnChanged);
  DataManager* dataManager = _dataManager.Get();
  // A controller published while this counter was unsubscribed was ignored by
  // OnControllerPublished, so the current one is fetched here.
  Register(dataManager ? dataManager->GetData<CurrencyAnimationsController>(CurrencyAnimationsController::DataID)
                       : nullptr);
}

void ItemAmountDisplay::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  // Leaves the controller's target list, so no icons fly to a disabled counter.
  Register(nullptr);
  _inventoriesManager->OnItemAdded().Unsubscribe(this, &ItemAmountDisplay::OnChanged);
  _inventoriesManager->OnItemRemoved().Unsubscribe(this, &ItemAmountDisplay::OnChanged);
}

void ItemAmountDisplay::OnControllerPublished(engine::Object* published) {
  if (_subscribed) Register(dynamic_cast<CurrencyAnimationsController*>(published));
}

// Leaves the previous controller before joining the next, so the rectangle is listed with one
// controller at most. Registering again with the same one moves the counter to the end of the
// list, which makes it the preferred target.
void ItemAmountDisplay::Register(CurrencyAnimationsController* controller) {
  engine::Rect* rect = GetSceneObject().GetComponent<engine::Rect>();
  if (CurrencyAnimationsController* previous = _currencyAnimationsController.Get())
    previous->RemoveCurrencyViewTransform(_itemId, rect);
  _currencyAnimationsController = controller;
  if (controller) controller->AddCurrencyViewTransform(_itemId, rect);
}

void ItemAmountDisplay::OnChanged(std::string inventoryId, std::string itemId, int32_t) {
  // Both ids must match, since the same item may lie in several inventories. The amount passed is
  // ignored and the total read afresh.
  if (inventoryId == _inventoryId && itemId == _itemId) UpdateState();
}

void ItemAmountDisplay::UpdateState() {
  // An item the inventory doesn't hold comes back null and counts as 0.
  std::shared_ptr<Item> item = _inventoriesManager->GetItem(_inventoryId, _itemId);
  if (_amountText) _amountText->SetText(ExtensionMethods::ShortenToK(static_cast<float>(item ? item->Amount() : 0)));
}

void VictoriesDisplay::Construct(LevelsManager& levelsManager) {
  _levelsManager = &levelsManager;
  UpdateState();
}

void VictoriesDisplay::Enable() {
  UpdateState();
  UiElement::Enable();
}

engine::Async<> VictoriesDisplay::UpdateState() {
  // Enable may run before Construct has supplied the manager; the text is then written once it
  // arrives.
  co_await engine::WaitUntil([this] { return _levelsManager != nullptr; });
  // At level 5 the label reads 4, and at level 1 it reads 0.
  if (_amountText) _amountText->SetText(std::to_string(_levelsManager->CurrentLevel() - 1));
}

}  // namespace game
