#pragma once
#include "economy/purchases/purchases.h"

namespace game {

class InventoriesManager;

/// Pays an item price from the default inventory, by the inventories' own removal rule.
class ItemPriceHandler : public PriceHandler<ItemPrice> {
  DESCRIBED(ItemPriceHandler);

 public:
  void Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

  void Initialize() override {}
  std::shared_ptr<IPriceStatus> GetPriceStatus(IPrice&) override { return nullptr; }
  /// True when the default inventory has an entry for the item holding at least the amount.
  engine::Async<bool> CanPurchase(IPrice& price) override;
  /// The same test; on success the amount is removed.
  engine::Async<bool> TryPurchase(IPrice& price) override;

 private:
  InventoriesManager* _inventoriesManager = nullptr;
};

/// Accepts a void price and pays nothing.
class VoidPriceHandler : public PriceHandler<VoidPrice> {
  DESCRIBED(VoidPriceHandler);

 public:
  void Initialize() override {}
  /// Not supported.
  std::shared_ptr<IPriceStatus> GetPriceStatus(IPrice&) override;
  engine::Async<bool> CanPurchase(IPrice& price) override;
  engine::Async<bool> TryPurchase(IPrice& price) override { return CanPurchase(price); }
};

}  // namespace game
