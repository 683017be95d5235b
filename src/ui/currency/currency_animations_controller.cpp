/*
 * Turns each item added to an inventory into a burst of icons flying to a counter of that item.
 * Counters add and remove their rectangles in a dictionary keyed by item id, and Fly takes the
 * newest live one as its target. Listening starts only when the component is both enabled and
 * constructed, in whichever order that happens. Fetching a burst is asynchronous, so Fly looks its
 * target up again afterwards.
 */
#include "ui/currency/currency_animations_controller.h"

#include <algorithm>

#include "economy/inventories/inventories_manager.h"
#include "economy/items/item_attributes.h"
#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "framework/assets/assets_manager.h"
#include "framework/attributes/engine_attributes.h"
#include "framework/data/data_manager.h"
#include "framework/input/input_manager.h"
#include "framework/input/interactable.h"

DESCRIBE(game::CurrencyAnimationsController, engine::Component, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_excludeItemsFilter), EDITOR_FIELD(_currencyAnimationContract), INJECT(Construct));

namespace game {

void CurrencyAnimationsController::Construct(DataManager& dataManager, InventoriesManager& inventoriesManager,
                                             ItemsManager& itemsManager, AssetsManager& assetsManager,
                                             InputManager& inputManager) {
  // Counters may answer this by registering. That needs only the filter and the dictionary, not
  // the managers stored below.
  dataManager.SetData<CurrencyAnimationsController>(DataID, this);
  _inventoriesManager = &inventoriesManager;
  _itemsManager = &itemsManager;
  _assetsManager = &assetsManager;
  _inputManager = &inputManager;
  // Set last, because Listen waits for this flag and then uses the inventories manager.
  _isConstructed = true;
}

bool CurrencyAnimationsController::IsExcluded(const std::string& currencyID) const {
  return std::find(_excludeItemsFilter.begin(), _excludeItemsFilter.end(), currencyID) != _excludeItemsFilter.end();
}

void CurrencyAnimationsController::AddCurrencyViewTransform(const std::string& currencyID,
                                                            engine::Rect* rectTransform) {
  if (IsExcluded(currencyID)) return;
  auto* list = _currencyViewDictionary.Find(currencyID);
  if (!list) list = &_currencyViewDictionary.Emplace(currencyID);
  // Order matters, as LastTarget walks the list from the back: with A and then B registered, B
  // gets the icons until it is removed, then A does.
  list->emplace_back(rectTransform);
}

void CurrencyAnimationsController::RemoveCurrencyViewTransform(const std::string& currencyID,
                                                               engine::Rect* rectTransform) {
  if (IsExcluded(currencyID)) return;
  auto* list = _currencyViewDictionary.Find(currencyID);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](const auto& held) { return held.Get() == rectTransform; });
  // An emptied list stays in the dictionary, so Targets can return an empty list as well as null.
  if (it != list->end()) list->erase(it);
}

const std::vector<engine::Ref<engine::Rect>>* CurrencyAnimationsController::Targets(
    const std::string& currencyID) const {
  return _currencyViewDictionary.Find(currencyID);
}

engine::Rect* CurrencyAnimationsController::LastTarget(const std::string& itemId) const {
  const auto* list = _currencyViewDictionary.Find(itemId);
  if (!list) return nullptr;
  // A counter destroyed without disabling first leaves an empty handle behind.
  for (auto it = list->rbegin(); it != list->rend(); ++it)
    if (engine::Rect* rect = it->Get()) return rect;
  return nullptr;
}

engine::Async<> CurrencyAnimationsController::Listen(engine::CancelToken token) {
  co_await engine::WaitUntil([this] { return _isConstructed; }, token);
  // Keeps the handler from being subscribed twice, which would send two bursts for one item.
  // Disable clears the flag when it unsubscribes.
  if (_isListening) co_return;
  _inventoriesManager->OnItemAdded().Subscribe(this, &CurrencyAnimationsController::OnItemAdded);
  _isListening = true;
}

void CurrencyAnimationsController::Disable() {
  if (!_isListening) return;
  _inventoriesManager->OnItemAdded().Unsubscribe(this, &CurrencyAnimationsController::OnItemAdded);
  _isListening = false;
}

// The inventory id is dropped, so an addition to any inventory the manager reports sends icons.
void CurrencyAnimationsController::OnItemAdded(std::string, std::string itemId, int32_t itemAmount) {
  Fly(std::move(itemId), itemAmount);
}

engine::Async<> CurrencyAnimationsController::Fly(std::string itemId, int32_t itemAmount) {
  // Items without a live counter stop here before a burst is fetched. So do excluded ones, since
  // they are never registered.
  if (!LastTarget(itemId)) co_return;
  CurrencyAnimation* burst = co_await _assetsManager->GetAsset<CurrencyAnimation>(_currencyAnimationContract);
  if (!burst) co_return;
  // The counters may have gone while the burst was fetched.
  engine::Rect* target = LastTarget(itemId);
  ItemData* definition = _itemsManager->GetItemData(itemId);
  if (!target || !definition) {
    // The burst is already taken from the assets manager, and it would not release itself without
    // being played, so it is handed back here.
    burst->Release();
    co_return;
  }
  auto icon = definition->GetAttribute<StaticsTag, SpriteAttribute>();
  // Read after the wait, so this is what is touched when the burst is ready. With nothing touched
  // the start is null and the burst opens from its own pivot.
  Interactable* touched = _inputManager->GetCurrentInteractable(0);
  engine::Rect* start = touched ? touched->GetSceneObject().GetComponent<engine::Rect>() : nullptr;
  burst->Initialize(icon ? icon->Value() : std::string(), itemAmount, start, ScreenCentre(*target));
}

}  // namespace game
