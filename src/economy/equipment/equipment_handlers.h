#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "economy/equipment/equipment_attributes.h"
#include "engine/core/async.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/attributes/attribute_handler.h"

namespace game {

class AbstractDamageProvider;
class Device;
class DeviceAttribute;
class DevicesFactory;
class FactoriesManager;
class InventoriesManager;
class Item;
class ItemData;
class ItemsManager;

/// Turns a fighter's slot of class `T` (or a subclass) under EquipmentsTag into a change of the fighter. The slot is
/// found on the first enabling and kept for good. Each enabling recomputes the effect from the slot's id and only
/// then follows the slot's changes, so a change made while that first update is pending goes unseen.
template <typename T>
class EquipmentAttributeHandler : public AttributeHandler {
  DESCRIBED(EquipmentAttributeHandler);

 public:
  void Construct(ItemsManager& itemsManager, InventoriesManager& inventoriesManager);
  /// Recomputes the effect from the slot's current id.
  virtual engine::Async<> UpdateEquipment();
  /// Starts an update without waiting for it.
  void OnEquipmentAttributeChanged(IAttribute& attribute);

 protected:
  EquipmentAttributeHandler() = default;
  void Enable() override;
  void Disable() override;

  ItemsManager* _itemsManager = nullptr;
  InventoriesManager* _inventoriesManager = nullptr;
  ItemData* _lastItemData = nullptr;     // definition of the id held before the last update
  ItemData* _currentItemData = nullptr;  // definition of the slot's id at the last update
  std::shared_ptr<Item> _itemInstance;   // the default inventory's record of the slot's id
  std::shared_ptr<T> _equipmentAttribute;
};

/// Spawns the device of the slot's item under the weapon container and hands it to the fighter's DeviceAttribute.
/// A device is released when the item changes and when the handler is disabled.
template <typename T>
class WeaponAttributeHandler : public EquipmentAttributeHandler<T> {
  DESCRIBED(WeaponAttributeHandler);

 public:
  void Construct(FactoriesManager& factoriesManager);
  engine::Async<> UpdateEquipment() override;
  /// Shows the weapon container; the device itself is left alone.
  void Activate() override;
  void Deactivate() override;
  Device* WeaponObject() const;

 protected:
  WeaponAttributeHandler() = default;
  void Enable() override;
  void Disable() override;

  engine::Ref<engine::SceneObject> _weaponContainer;
  engine::Ref<Device> _weaponObject;
  std::shared_ptr<DeviceAttribute> _deviceAttribute;
  DevicesFactory* _devicesFactory = nullptr;

 private:
  void ReleaseWeapon();

  // Counts updates and disablings; a spawn that finishes after either was overtaken and hands its device back.
  uint64_t _generation = 0;
};

class MainWeaponHandler : public WeaponAttributeHandler<MainWeaponAttribute> {
  DESCRIBED(MainWeaponHandler);
};

/// A main weapon whose damage providers take their numbers from the spawned melee device.
class MeleeWeaponHandler final : public MainWeaponHandler {
  DESCRIBED(MeleeWeaponHandler);

 public:
  engine::Async<> UpdateEquipment() override;

 private:
  std::vector<engine::Ref<AbstractDamageProvider>> _damageProviders;
};

/// Moves the worn item's health and damage bonuses onto the fighter's characteristics and its material onto a
/// renderer.
template <typename T>
class GarmentAttributeHandler : public EquipmentAttributeHandler<T> {
  DESCRIBED(GarmentAttributeHandler);

 public:
  engine::Async<> UpdateEquipment() override;

 protected:
  GarmentAttributeHandler() = default;

  engine::Ref<engine::MeshRenderer> _renderer;
  engine::Ref<engine::MeshFilter> _meshFilter;
};

class ArmorAttributeHandler final : public GarmentAttributeHandler<ArmorAttribute> {
  DESCRIBED(ArmorAttributeHandler);
};

class HelmetAttributeHandler final : public GarmentAttributeHandler<HelmetAttribute> {
  DESCRIBED(HelmetAttributeHandler);
};

}  // namespace game
