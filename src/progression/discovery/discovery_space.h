#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/items/items_container.h"
#include "economy/items/items_provider.h"
#include "economy/items/items_receiver.h"
#include "economy/purchases/prices.h"
#include "engine/core/async.h"
#include "engine/scene/transform.h"
#include "progression/conditions/condition.h"
#include "progression/discovery/interplay.h"
#include "ui/behaviours/behaviour.h"
#include "ui/data/data_view.h"

namespace game {

class AssetsManager;
class FactoriesManager;
class Item;
class ItemInstance;
class ItemsManager;
class LootFactory;

/// A place that opens when the player brings its price in items. Delivered items stay in its container, which
/// the activate condition watches; a second condition decides whether it is available at all. Each state change
/// to true starts the matching presentation once.
class DiscoverySpace final : public InterplayObject {
  DESCRIBED(DiscoverySpace);

 public:
  engine::Event<DiscoverySpace*> OnBecomeAvailable;
  engine::Event<DiscoverySpace*> OnBecomeActive;

  void Construct(engine::Resolver& objectResolver);

  engine::Transform* CollectionPoint() const { return _collectionPoint.Get(); }
  IItemsContainer* ItemsContainer() const { return _itemsContainer.Get(); }
  IItemsReceiver* ItemsReceiver() const { return _itemsReceiver.Get(); }
  const std::shared_ptr<IPrice>& ItemsPrice() const { return _itemsPrice; }
  Condition* AvailableCondition() const { return _availableCondition.get(); }
  Condition* ActivateCondition() const { return _activateCondition.get(); }
  bool IsAvailable() const { return _isAvailable; }
  bool IsActive() const { return _isActive; }

  virtual void SetAvailable(bool value);
  virtual void SetActive(bool value);
  /// A new price for a space in play: its priced items leave the container and the activation follows the new
  /// price, with the old condition disposed.
  void SetupConditionsInGame(std::shared_ptr<IPrice> price);
  void SetupInspectorConditions(std::shared_ptr<IPrice> price) { SetupConditions(std::move(price)); }

 protected:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  void Destroyed() override;
  virtual void OnAvailableConditionSatisfiedHandler(Condition* condition);
  virtual void OnActivateConditionSatisfiedHandler(Condition* condition);

 private:
  void SetupConditions(std::shared_ptr<IPrice> price);
  void CheckSatisfying();

  engine::Ref<engine::Transform> _collectionPoint;
  engine::Ref<BaseDataContainer> _baseDataContainer;
  engine::Ref<IItemsContainer> _itemsContainer;
  engine::Ref<IItemsReceiver> _itemsReceiver;
  std::shared_ptr<IPrice> _itemsPrice;
  std::shared_ptr<Condition> _availableCondition;
  std::shared_ptr<Condition> _activateCondition;
  std::shared_ptr<IBehaviour> _defaultBehaviour;
  std::shared_ptr<IBehaviour> _availableBehaviour;
  std::shared_ptr<IBehaviour> _activateBehaviour;
  bool _isAvailable = false;
  bool _isActive = false;
  engine::Resolver* _objectResolver = nullptr;
  std::shared_ptr<IData> _priceData;  // the record the price view borrows
};

/// Moves the items a unit carries into the space it enters, step by step as flying trade loot, until the unit
/// leaves, the space opens or the carrier runs out. A move lasts from entering to leaving: leaving ends it for
/// good, and loot still in flight from an earlier move counts as delivered.
class DiscoverySpaceBehaviour final : public InterplayBehaviour {
  DESCRIBED(DiscoverySpaceBehaviour);

 public:
  void Construct(ItemsManager& itemsManager, AssetsManager& assetsManager, FactoriesManager& factoriesManager);
  void Interplay(IInterplayObject& interplayObject) override;
  void Break(IInterplayObject& interplayObject) override;
  bool IsMoving() const { return _isActive; }

 private:
  engine::Async<> Move(engine::Ref<DiscoverySpace> space, uint64_t move);
  engine::Async<> Trade(engine::Ref<DiscoverySpace> space, float delay, std::shared_ptr<Item> item, uint64_t move);
  bool Moving(uint64_t move) const { return _isActive && move == _move; }
  void SpawnLoot(engine::Ref<DiscoverySpace> space, std::string id, int32_t amount);
  engine::Async<> SpawnTradeLoot(engine::Ref<DiscoverySpace> space, std::string id, int32_t amount);
  /// How much of an item is flying to the space's receiver now.
  int32_t InFlight(DiscoverySpace& space, const std::string& id);

  engine::Ref<engine::Transform> _initPoint;
  engine::Ref<IItemsProvider> _itemsProvider;
  int32_t _moveCount = 1;
  float _moveDelay = 0;  // seconds
  LootFactory* _lootFactory = nullptr;
  bool _isActive = false;
  uint64_t _move = 0;                            // counts the moves begun
  std::vector<engine::Ref<ItemInstance>> _loot;  // trade loot spawned, some of it still flying
};

}  // namespace game
