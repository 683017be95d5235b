#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/items/item_key.h"
#include "engine/core/async.h"
#include "framework/assets/contracts.h"
#include "framework/factories/factory.h"
#include "framework/utilities/ordered_map.h"
#include "match/devices/device.h"

namespace game {

class AssetsManager;
class ItemData;
class ItemsManager;

/// The device template of each item, in content order.
struct DeviceContracts : OrderedMap<ItemKey, std::shared_ptr<CatalogInstantiateContract<Device>>> {};

/// Turns an item into the device a unit holds: mounts the item's device template on a parent, copies the item's
/// numbers onto it and names the item on it. The device is handed out at the start of the frame after it was
/// filled.
class DevicesFactory final : public AbstractFactoryConfig {
  DESCRIBED(DevicesFactory);

 public:
  void Construct(AssetsManager& assetsManager, ItemsManager& itemsManager);

  /// Null for an id without a definition or without a device.
  engine::Async<Device*> SpawnDevice(std::string itemId, engine::Ref<engine::Transform> parent);
  /// Null at once for data without a device template.
  engine::Async<Device*> SpawnDevice(ItemData* itemData, engine::Ref<engine::Transform> parent);
  engine::Async<Device*> SpawnDevice(std::shared_ptr<CatalogInstantiateContract<Device>> contract,
                                     engine::Ref<ItemData> itemData, engine::Ref<engine::Transform> parent);
  /// Hands a device back to its pool; null is ignored.
  void ReleaseDevice(Device* instance);

 private:
  DeviceContracts _deviceContracts;
  AssetsManager* _assetsManager = nullptr;
  ItemsManager* _itemsManager = nullptr;
};

}  // namespace game
