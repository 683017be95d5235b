#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/items/items_container.h"
#include "economy/purchases/prices.h"
#include "engine/canvas/label.h"
#include "framework/assets/contracts.h"
#include "ui/data/data_view.h"

namespace game {

class AssetsManager;

/// A price to deliver into a container of items, as a discovery space shows it.
class InterplayPriceData final : public IData {
  DESCRIBED(InterplayPriceData);

 public:
  InterplayPriceData() = default;
  InterplayPriceData(IItemsContainer* itemsContainer, std::shared_ptr<IPrice> itemsPrice)
      : ItemsContainer(itemsContainer), ItemsPrice(std::move(itemsPrice)) {}

  engine::Ref<IItemsContainer> ItemsContainer;  // collects the delivered items
  std::shared_ptr<IPrice> ItemsPrice;
};

/// Hands its record to its fixed child views, then shows a price-part view per item price of an interplay price:
/// one for an item price, one per part of a complex price, fetched one after another. Returns at the first fetch.
/// A later initialization supersedes an earlier one still fetching: the earlier releases the view it then receives
/// and stops.
class InterplayPricesContainer final : public BaseDataContainer {
  DESCRIBED(InterplayPricesContainer);

 public:
  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }
  void Initialize(IData* data) override;
  const std::vector<engine::Ref<BaseDataContainer>>& PriceViews() const { return _interplayPriceList; }

 private:
  engine::Async<> ShowPrices(engine::Ref<IItemsContainer> container, std::vector<std::shared_ptr<IPrice>> prices,
                             uint32_t generation);

  std::shared_ptr<CatalogInstantiateContract<BaseDataContainer>> _interplayPriceViewContract;
  engine::Ref<engine::Transform> _interplayPriceContainer;
  AssetsManager* _assetsManager = nullptr;
  std::vector<engine::Ref<BaseDataContainer>> _interplayPriceList;
  std::vector<std::shared_ptr<InterplayPriceData>> _partRecords;  // the records the price views borrow
  uint32_t _generation = 0;                                       // initializations so far
};

/// The held amount against the required amount of one item price, such as "3 / 10". It follows additions to the
/// container of its record until it is disabled; removals show at the next initialization.
class ItemAmountRequirementView final : public AbstractDataView {
  DESCRIBED(ItemAmountRequirementView);

 public:
  IData* LastData() const override { return _lastData; }
  void Initialize(IData* data) override;
  void SetText(float requiredAmount, float lastAmount);

 protected:
  void Disable() override;

 private:
  void UpdateView(std::string containerId, std::string itemId, int32_t amount);
  void Unwatch();

  engine::Ref<engine::Label> _amountLabel;
  std::string _prefix;
  std::string _suffix;
  std::string _separator = " / ";
  bool _hideSingleItem = false;
  IData* _lastData = nullptr;
  engine::Ref<IItemsContainer> _inventory;  // the container watched; empty when none
  InterplayPriceData _attributableData;     // a copy of the last accepted record
};

}  // namespace game
