#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/rect.h"
#include "engine/core/async.h"
#include "framework/assets/contracts.h"
#include "framework/utilities/ordered_map.h"
#include "ui/currency/currency_animation.h"

namespace game {

class AssetsManager;
class DataManager;
class InputManager;
class InventoriesManager;
class ItemsManager;

/// Sends a burst of icons from the touch to the counter of each item added to an inventory. The counters register
/// themselves as targets; the one registered last receives the icons. Published under `DataID` when injected.
class CurrencyAnimationsController final : public engine::Component {
  DESCRIBED(CurrencyAnimationsController);

 public:
  static constexpr const char* DataID = "Currency Animation Handler";

  void Construct(DataManager& dataManager, InventoriesManager& inventoriesManager, ItemsManager& itemsManager,
                 AssetsManager& assetsManager, InputManager& inputManager);

  void AddCurrencyViewTransform(const std::string& currencyID, engine::Rect* rectTransform);
  void RemoveCurrencyViewTransform(const std::string& currencyID, engine::Rect* rectTransform);
  /// The targets of an item, oldest first; null when it has none.
  const std::vector<engine::Ref<engine::Rect>>* Targets(const std::string& currencyID) const;

 protected:
  void Enable() override { Listen(WhileEnabled()); }
  void Disable() override;

 private:
  engine::Async<> Listen(engine::CancelToken token);
  void OnItemAdded(std::string inventoryId, std::string itemId, int32_t itemAmount);
  engine::Async<> Fly(std::string itemId, int32_t itemAmount);
  bool IsExcluded(const std::string& currencyID) const;
  /// The live target registered last, or null.
  engine::Rect* LastTarget(const std::string& itemId) const;

  std::vector<std::string> _excludeItemsFilter;
  std::shared_ptr<CatalogInstantiateContract<CurrencyAnimation>> _currencyAnimationContract;
  OrderedMap<std::string, std::vector<engine::Ref<engine::Rect>>> _currencyViewDictionary;
  InventoriesManager* _inventoriesManager = nullptr;
  ItemsManager* _itemsManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
  InputManager* _inputManager = nullptr;
  bool _isConstructed = false;
  bool _isListening = false;
};

}  // namespace game
