#pragma once
#include <string>

#include "engine/canvas/label.h"
#include "ui/elements/ui_element.h"

namespace game {

class CurrencyAnimationsController;
class InventoriesManager;
class LevelsManager;

/// A counter of one item in one inventory; it changes as soon as the inventory does. While subscribed it is a
/// target of the flying icons of its item, with whichever controller is published, also one published later.
class ItemAmountDisplay final : public UiElement {
  DESCRIBED(ItemAmountDisplay);

 public:
  void Construct(InventoriesManager& inventoriesManager, DataManager& dataManager);
  void UpdateState();

 protected:
  void Enable() override;
  /// Leaves the events only: a counter never hands itself back to the pool.
  void Disable() override { Unsubscribe(); }
  void Destroyed() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void OnChanged(std::string inventoryId, std::string itemId, int32_t amount);
  void OnControllerPublished(engine::Object* published);
  void Register(CurrencyAnimationsController* controller);

  std::string _itemId;
  std::string _inventoryId;
  engine::Ref<engine::Label> _amountText;
  InventoriesManager* _inventoriesManager = nullptr;
  engine::Ref<DataManager> _dataManager;
  bool _constructed = false;
  bool _subscribed = false;
  engine::Ref<CurrencyAnimationsController> _currencyAnimationsController;
};

/// The number of matches won: the current level less one.
class VictoriesDisplay final : public UiElement {
  DESCRIBED(VictoriesDisplay);

 public:
  void Construct(LevelsManager& levelsManager);
  virtual engine::Async<> UpdateState();

 protected:
  void Enable() override;

 private:
  engine::Ref<engine::Label> _amountText;
  LevelsManager* _levelsManager = nullptr;
};

}  // namespace game
