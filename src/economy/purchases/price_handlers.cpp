/*
 * Checks and pays item prices out of the inventory, and accepts void prices at no cost. Each check
 * first casts the price to the handler's own class and answers false for anything else. The
 * results are already complete on return, so nothing here waits for a later frame.
 */
#include "economy/purchases/price_handlers.h"

#include <stdexcept>

#include "economy/inventories/inventories_manager.h"

namespace game {

engine::Async<bool> ItemPriceHandler::CanPurchase(IPrice& price) {
  auto* itemPrice = dynamic_cast<ItemPrice*>(&price);
  if (!itemPrice) return engine::Async<bool>::FromResult(false);
  auto item = _inventoriesManager->GetItem(itemPrice->ItemId());
  // An item without an entry fails even for a price of zero. Otherwise the bound is inclusive: 5
  // held pays a price of 5.
  return engine::Async<bool>::FromResult(item && item->Amount() >= itemPrice->Amount());
}

engine::Async<bool> ItemPriceHandler::TryPurchase(IPrice& price) {
  auto* itemPrice = dynamic_cast<ItemPrice*>(&price);
  if (!itemPrice) return engine::Async<bool>::FromResult(false);
  auto item = _inventoriesManager->GetItem(itemPrice->ItemId());
  // Everything is tested again before the removal, so callers need no prior CanPurchase. With 3
  // held and a price of 5 nothing is removed.
  if (!item || !item->HasAmount() || item->Amount() < itemPrice->Amount())
    return engine::Async<bool>::FromResult(false);
  _inventoriesManager->RemoveItem(itemPrice->ItemId(), itemPrice->Amount());
  return engine::Async<bool>::FromResult(true);
}

// The exception passes straight through PurchasesService::GetPriceStatus, which does not catch it,
// so callers must not ask for this status.
std::shared_ptr<IPriceStatus> VoidPriceHandler::GetPriceStatus(IPrice&) {
  throw std::logic_error("the status of a void price is not implemented");
}

// TryPurchase returns this same answer, so for a void price checking and paying are one operation.
engine::Async<bool> VoidPriceHandler::CanPurchase(IPrice& price) {
  return engine::Async<bool>::FromResult(dynamic_cast<VoidPrice*>(&price) != nullptr);
}

}  // namespace game

DESCRIBE(game::ItemPriceHandler, game::IPriceHandler, SAVABLE("Implementations.Purchases"), INJECT(Construct));
// There is no INJECT here because this handler has no Construct and needs no other object.
DESCRIBE(game::VoidPriceHandler, game::IPriceHandler, SAVABLE("Implementations.Purchases"));
