/*
 * Builds the device for an item through three overloads that lead into each other: an id is
 * resolved to item data, the data to a device contract, and the contract to an instance from the
 * assets manager. The last one places the instance at its parent's origin and lays the item's
 * attributes over those it came with. Construct has to run first, because both managers are null
 * until then.
 */
#include "match/devices/devices_factory.h"

#include "economy/items/item_attributes.h"
#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "framework/assets/assets_manager.h"
#include "framework/attributes/dictionary_converter.h"
#include "framework/attributes/text_attributes.h"
#include "units/gameplay/gameplay_tags.h"

template <>
struct engine::Codec<game::DeviceContracts> : game::DictionaryConverter<game::DeviceContracts> {};

namespace game {
namespace {

// Null data, a missing id attribute and an id without a value all give an empty string, so callers
// can pass their data unchecked.
std::string ItemIdOf(ItemData* itemData) {
  auto id = itemData ? itemData->GetAttribute<StaticsTag, IdAttribute>() : nullptr;
  return id ? id->Value().value_or("") : "";
}

}  // namespace

void DevicesFactory::Construct(AssetsManager& assetsManager, ItemsManager& itemsManager) {
  _assetsManager = &assetsManager;
  _itemsManager = &itemsManager;
}

engine::Async<Device*> DevicesFactory::SpawnDevice(std::string itemId, engine::Ref<engine::Transform> parent) {
  co_return co_await SpawnDevice(_itemsManager->GetItemData(itemId), parent);
}

engine::Async<Device*> DevicesFactory::SpawnDevice(ItemData* itemData, engine::Ref<engine::Transform> parent) {
  const auto* contract = _deviceContracts.Find(ItemKey(ItemIdOf(itemData)));
  // Null data, an unlisted item and a listed item with a null contract all end here, before
  // anything is enqueued.
  if (!itemData || !contract || !*contract) co_return nullptr;
  co_return co_await SpawnDevice(*contract, itemData, parent);
}

engine::Async<Device*> DevicesFactory::SpawnDevice(std::shared_ptr<CatalogInstantiateContract<Device>> contract,
                                                   engine::Ref<ItemData> itemData,
                                                   engine::Ref<engine::Transform> parent) {
  const std::string itemId = ItemIdOf(itemData.Get());
  _assetsManager->EnqueueContract(contract);
  const engine::Ref<Device> device(co_await _assetsManager->GetAsset<Device>(contract, parent));
  if (!device.Get()) co_return nullptr;
  device->GetTransform().SetLocalPosition(glm::vec3(0));
  device->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  // Without item data the device keeps the values it came with.
  if (ItemData* data = itemData.Get()) {
    for (auto& [tag, list] : data->Attributes()) {
      // Attributes under the statics and dynamics tags stay with the item and are not carried over
      // to the device.
      if (!tag || dynamic_cast<StaticsTag*>(tag.get()) || dynamic_cast<DynamicsTag*>(tag.get())) continue;
      for (const auto& attribute : list) {
        if (!attribute) continue;
        // An attribute the device already has is updated in place through SetInstance. A missing
        // one is added from CopyInstance, not as the item's own object.
        if (auto held = device->GetAttribute<ITag, IAttribute>(tag, attribute)) {
          held->SetInstance(attribute.get());
        } else {
          device->AddAttribute<ITag, IAttribute>(tag, attribute->CopyInstance());
        }
      }
    }
  }
  // Written after the loop, so an item attribute copied from the data cannot replace this id.
  if (auto item = device->GetAttribute<ParametersTag, ItemAttribute>()) item->SetValue(itemId);
  co_await engine::NextFrameWait({}, engine::WaitPhase::StartOfFrame);
  co_return device.Get();
}

void DevicesFactory::ReleaseDevice(Device* instance) {
  if (instance) instance->Release();
}

}  // namespace game

DESCRIBE(game::DevicesFactory, game::AbstractFactoryConfig, NAMESPACE("Implementations.Devices"),
         EDITOR_FIELD(_deviceContracts), INJECT(Construct));
