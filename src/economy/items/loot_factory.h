#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "economy/items/item_key.h"
#include "economy/items/item_pickups.h"
#include "engine/core/async.h"
#include "framework/assets/contracts.h"
#include "framework/attributes/attribute_handler.h"
#include "framework/factories/factory.h"
#include "framework/utilities/ordered_map.h"

namespace game {

class AssetsManager;
class FactoriesManager;
class ItemsManager;
class UnitData;
class UnitsManager;
class UnitAttribute;

/// The view template of each item that has a look of its own, in content order.
struct ItemObjectContracts
    : OrderedMap<ItemKey, std::shared_ptr<CatalogInstantiateContract<AttributableSceneObjectInstance>>> {};

/// Builds loot lying in the level: collectable and tradeable pickups carrying a reward, and decorative ones showing
/// an item. Each is a pooled pickup with the item's view mounted on its spawn point.
class LootFactory final : public AbstractFactoryConfig {
  DESCRIBED(LootFactory);

 public:
  using Contract = std::shared_ptr<CatalogInstantiateContract<ItemInstance>>;

  void Construct(ItemsManager& itemsManager, AssetsManager& assetsManager);

  engine::Async<ItemInstance*> SpawnLoot(std::string id, int32_t amount, glm::vec3 position, glm::quat rotation,
                                         engine::Ref<engine::Transform> parent);
  /// Collectable loot. Rewards other than item rewards show the default view.
  engine::Async<ItemInstance*> SpawnLoot(std::shared_ptr<IReward> reward, glm::vec3 position, glm::quat rotation,
                                         engine::Ref<engine::Transform> parent);
  engine::Async<ItemInstance*> SpawnTradeLoot(std::string id, int32_t amount, glm::vec3 position, glm::quat rotation,
                                              engine::Ref<engine::Transform> parent);
  engine::Async<ItemInstance*> SpawnTradeLoot(std::shared_ptr<IReward> reward, glm::vec3 position, glm::quat rotation,
                                              engine::Ref<engine::Transform> parent);
  /// At the parent's world pose, under the parent.
  engine::Async<ItemInstance*> SpawnDecorativeLoot(IAttributable* data, engine::Ref<engine::Transform> parent);
  /// An id that names no known item, like a null definition, is logged and spawns nothing (null).
  engine::Async<ItemInstance*> SpawnDecorativeLoot(std::string id, glm::vec3 position, glm::quat rotation,
                                                   engine::Ref<engine::Transform> parent);
  engine::Async<ItemInstance*> SpawnDecorativeLoot(IAttributable* data, glm::vec3 position, glm::quat rotation,
                                                   engine::Ref<engine::Transform> parent);
  /// Null is ignored.
  void ReleaseUnit(ItemInstance* instance);

 private:
  const ItemObjectContracts::ValueType& ViewFor(const std::string& itemId) const;
  engine::Async<ItemInstance*> Spawn(Contract lootContract, ItemObjectContracts::ValueType viewContract,
                                     glm::vec3 position, glm::quat rotation, engine::Ref<engine::Transform> parent,
                                     std::shared_ptr<IReward> reward, std::optional<std::string> itemId);

  ItemObjectContracts _itemObjectsContracts;
  ItemObjectContracts::ValueType _defaultItemObjectContract;
  Contract _collectableItemInstanceContract;
  Contract _tradebleItemInstanceContract;
  Contract _decorativeItemInstanceContract;
  ItemsManager* _itemsManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
};

/// Drops its unit's reward as collectable loot when the unit dies.
class UnitLootHandler final : public AttributeHandler {
  DESCRIBED(UnitLootHandler);

 public:
  void Construct(FactoriesManager& factoriesManager, UnitsManager& unitsManager);

 protected:
  void Enable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> DropLoot(std::shared_ptr<IReward> reward, glm::vec3 position, glm::quat rotation);

  engine::Ref<engine::Transform> _spawnPoint;
  LootFactory* _lootFactory = nullptr;
  UnitsManager* _unitsManager = nullptr;
  std::shared_ptr<UnitAttribute> _unitAttribute;
  UnitData* _unitData = nullptr;
};

}  // namespace game
