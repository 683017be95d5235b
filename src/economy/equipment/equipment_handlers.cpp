/*
 * Turns the item id in a fighter's slot into an effect on the fighter: a spawned device for
 * weapons, bonuses and a look for garments. Enabling and slot changes both start the virtual
 * UpdateEquipment without waiting for it. The base version resolves the id and keeps the previous
 * and current item definitions; the overrides await it first, then use that pair to undo the old
 * effect and apply the new one. Spawning a device can take a while, so weapon updates carry a
 * generation number that tells an overtaken one to hand its device back.
 */
#include "economy/equipment/equipment_handlers.h"

#include "economy/inventories/inventories_manager.h"
#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "framework/attributes/engine_attributes.h"
#include "framework/factories/factories_manager.h"
#include "match/devices/device.h"
#include "match/devices/devices_factory.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/abstract_damage_provider.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"

namespace game {
namespace {

/// The `_value` of an item definition's characteristic under StaticsTag; 0 without data or attribute.
template <typename A>
int32_t BonusOf(ItemData* data) {
  auto attribute = data ? data->GetAttribute<StaticsTag, A>() : nullptr;
  return attribute ? attribute->Value() : 0;
}

}  // namespace

template <typename T>
void EquipmentAttributeHandler<T>::Construct(ItemsManager& itemsManager, InventoriesManager& inventoriesManager) {
  _itemsManager = &itemsManager;
  _inventoriesManager = &inventoriesManager;
}

template <typename T>
void EquipmentAttributeHandler<T>::Enable() {
  AttributeHandler::Enable();
  // Searched again on a later enabling if the fighter had no such slot; until one is found,
  // updates run with an empty id.
  if (!_equipmentAttribute) _equipmentAttribute = this->Target().template GetAttribute<EquipmentsTag, T>();
  // Followed before the first update starts, so a change of the slot while that update waits is not missed.
  if (_equipmentAttribute)
    _equipmentAttribute->OnChanged.Subscribe(this, &EquipmentAttributeHandler::OnEquipmentAttributeChanged);
  // A virtual call, so the weapon or garment override runs here. It is not awaited: a weapon's
  // device may still be on its way when Enable returns.
  UpdateEquipment();
}

template <typename T>
void EquipmentAttributeHandler<T>::Disable() {
  AttributeHandler::Disable();
  _lastItemData = nullptr;
  if (_equipmentAttribute)
    _equipmentAttribute->OnChanged.Unsubscribe(this, &EquipmentAttributeHandler::OnEquipmentAttributeChanged);
}

template <typename T>
void EquipmentAttributeHandler<T>::OnEquipmentAttributeChanged(IAttribute&) {
  UpdateEquipment();
}

template <typename T>
engine::Async<> EquipmentAttributeHandler<T>::UpdateEquipment() {
  // A missing slot, an absent value and an empty one all become "", and the lookups below are made
  // with that too.
  const std::string id = _equipmentAttribute ? _equipmentAttribute->Value().value_or("") : std::string();
  // Must come before the current definition is replaced: going from item A to item B leaves A as
  // last and B as current. When the same id is resolved again, both are the same definition.
  _lastItemData = _currentItemData;
  _itemInstance = _inventoriesManager->GetItem(id);
  _currentItemData = _itemsManager->GetItemData(id);
  co_return;
}

template <typename T>
void WeaponAttributeHandler<T>::Construct(FactoriesManager& factoriesManager) {
  _devicesFactory = factoriesManager.GetFactory<DevicesFactory>();
}

template <typename T>
Device* WeaponAttributeHandler<T>::WeaponObject() const {
  return _weaponObject.Get();
}

template <typename T>
void WeaponAttributeHandler<T>::Enable() {
  // Looked up before the base enabling, because that already starts an update which writes the
  // spawned device into this attribute.
  _deviceAttribute = this->Target().template GetAttribute<VariablesTag, DeviceAttribute>();
  EquipmentAttributeHandler<T>::Enable();
}

template <typename T>
void WeaponAttributeHandler<T>::Disable() {
  EquipmentAttributeHandler<T>::Disable();
  // Makes a spawn still under way stale, so that its device is handed back instead of appearing on
  // a disabled handler. The base call has already stopped following the slot.
  ++_generation;
  ReleaseWeapon();
}

template <typename T>
void WeaponAttributeHandler<T>::ReleaseWeapon() {
  Device* weapon = _weaponObject.Get();
  if (!weapon) return;
  // The attribute lets go of the device before the factory takes it back, so its readers are not
  // left with a released one.
  if (_deviceAttribute) _deviceAttribute->SetValue(nullptr);
  _devicesFactory->ReleaseDevice(weapon);
  _weaponObject = nullptr;
}

template <typename T>
engine::Async<> WeaponAttributeHandler<T>::UpdateEquipment() {
  co_await EquipmentAttributeHandler<T>::UpdateEquipment();
  // Each update takes its own number. If update 5 is waiting for its device when update 6 starts,
  // 5 finds 6 in the field on resuming and gives its device back.
  const uint64_t generation = ++_generation;
  // A changed item loses its device at once, before the new one is there. For an unchanged item
  // the old device stays until the spawn below has finished.
  if (this->_currentItemData != this->_lastItemData) ReleaseWeapon();
  ItemData* data = this->_currentItemData;
  // An empty slot ends here with no device. The number was raised before this exit, so a spawn
  // still pending for the earlier item is discarded as well.
  if (!data) co_return;
  engine::Ref<engine::Transform> parent;
  if (engine::SceneObject* container = _weaponContainer.Get()) parent = &container->GetTransform();
  Device* device = co_await _devicesFactory->SpawnDevice(data, parent);
  if (generation != _generation) {
    // A newer update or a disabling came first: this device is nobody's.
    _devicesFactory->ReleaseDevice(device);
    co_return;
  }
  // The comparison keeps a device that the factory has returned again from being released just as
  // it is taken into use.
  if (_weaponObject.Get() != device) ReleaseWeapon();
  _weaponObject = device;
  if (_deviceAttribute) _deviceAttribute->SetValue(device);
}

template <typename T>
void WeaponAttributeHandler<T>::Activate() {
  EquipmentAttributeHandler<T>::Activate();
  if (engine::SceneObject* container = _weaponContainer.Get()) container->SetActive(true);
}

template <typename T>
void WeaponAttributeHandler<T>::Deactivate() {
  EquipmentAttributeHandler<T>::Deactivate();
  if (engine::SceneObject* container = _weaponContainer.Get()) container->SetActive(false);
}

engine::Async<> MeleeWeaponHandler::UpdateEquipment() {
  // The providers are set after the wait because the device is known only then. With an empty slot
  // they are given null.
  co_await MainWeaponHandler::UpdateEquipment();
  for (const auto& provider : _damageProviders)
    if (AbstractDamageProvider* p = provider.Get()) p->SetDamageSource(_weaponObject.Get());
}

template <typename T>
engine::Async<> GarmentAttributeHandler<T>::UpdateEquipment() {
  // The wait fills in the last and current definitions that the rest of the method works from.
  co_await EquipmentAttributeHandler<T>::UpdateEquipment();
  IAttributable& fighter = this->Target();
  auto health = fighter.GetAttribute<CharacteristicsTag, HealthAttribute>();
  auto damage = fighter.GetAttribute<CharacteristicsTag, DamageAttribute>();
  ItemData* last = this->_lastItemData;
  ItemData* current = this->_currentItemData;
  // The old bonus comes off before the new one goes on: with 20 health on the last item and 35 on
  // the current one, health is lowered by 20 and then raised by 35. On the first update last is
  // null and takes off 0; on a re-enabling both are the same item, so the same amount is taken off
  // and added back.
  if (health) health->DecreaseValue(BonusOf<HealthAttribute>(last));
  if (damage) damage->DecreaseValue(BonusOf<DamageAttribute>(last));
  // An emptied slot loses its bonuses but leaves the renderer and mesh filter as they were.
  if (!current) co_return;
  if (health) health->IncreaseValue(BonusOf<HealthAttribute>(current));
  if (damage) damage->IncreaseValue(BonusOf<DamageAttribute>(current));
  // Material and mesh are handled separately; an item that lacks one of them leaves that part of
  // the previous look in place.
  if (auto material = current->GetAttribute<StaticsTag, MaterialAttribute>())
    if (engine::MeshRenderer* renderer = _renderer.Get()) renderer->SetMaterial(material->Value().Get());
  if (auto mesh = current->GetAttribute<StaticsTag, MeshAttribute>())
    if (engine::MeshFilter* filter = _meshFilter.Get()) filter->SetMeshAsset(mesh->Value().Get());
}

// The template bodies live in this source file, so other sources can link only against the slot
// classes instantiated here. A new slot class needs its own lines, here and among the descriptions
// below.
template class EquipmentAttributeHandler<MainWeaponAttribute>;
template class EquipmentAttributeHandler<ArmorAttribute>;
template class EquipmentAttributeHandler<HelmetAttribute>;
template class WeaponAttributeHandler<MainWeaponAttribute>;
template class GarmentAttributeHandler<ArmorAttribute>;
template class GarmentAttributeHandler<HelmetAttribute>;

}  // namespace game

#define DESCRIBE_EQUIPMENT_HANDLER(Slot)                                                           \
  DESCRIBE(game::EquipmentAttributeHandler<game::Slot>, game::AttributeHandler, INJECT(Construct), \
           NAMESPACE("Implementations.Equipments"))
DESCRIBE_EQUIPMENT_HANDLER(MainWeaponAttribute);
DESCRIBE_EQUIPMENT_HANDLER(ArmorAttribute);
DESCRIBE_EQUIPMENT_HANDLER(HelmetAttribute);
// Construct is listed here as well as for the base: the weapon's version takes other parameters
// and hides the base's instead of overriding it.
DESCRIBE(game::WeaponAttributeHandler<game::MainWeaponAttribute>,
         game::EquipmentAttributeHandler<game::MainWeaponAttribute>, EDITOR_FIELD(_weaponContainer), INJECT(Construct),
         NAMESPACE("Implementations.Equipments"));
DESCRIBE(game::MainWeaponHandler, game::WeaponAttributeHandler<game::MainWeaponAttribute>,
         NAMESPACE("Implementations.Equipments"));
DESCRIBE(game::MeleeWeaponHandler, game::MainWeaponHandler, EDITOR_FIELD(_damageProviders),
         NAMESPACE("Implementations.Equipments"));
DESCRIBE(game::GarmentAttributeHandler<game::ArmorAttribute>, game::EquipmentAttributeHandler<game::ArmorAttribute>,
         EDITOR_FIELD(_renderer), EDITOR_FIELD(_meshFilter), NAMESPACE("Implementations.Equipments"));
DESCRIBE(game::GarmentAttributeHandler<game::HelmetAttribute>, game::EquipmentAttributeHandler<game::HelmetAttribute>,
         EDITOR_FIELD(_renderer), EDITOR_FIELD(_meshFilter), NAMESPACE("Implementations.Equipments"));
DESCRIBE(game::ArmorAttributeHandler, game::GarmentAttributeHandler<game::ArmorAttribute>,
         NAMESPACE("Implementations.Equipments"));
DESCRIBE(game::HelmetAttributeHandler, game::GarmentAttributeHandler<game::HelmetAttribute>,
         NAMESPACE("Implementations.Equipments"));
