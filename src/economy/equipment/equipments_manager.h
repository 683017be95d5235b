#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/equipment/equipment_attributes.h"
#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class DatabaseManager;
class EquipmentsConfig;
class InventoriesManager;
class Item;

/// The player's own equipment slots: copies of the configured defaults, filled from the save, into which items of
/// the player's inventory are equipped. An equipped item is marked with SelectedStatusAttribute under DynamicsTag.
/// Slot classes are always matched exactly, never by subclass. The whole list is saved after every change.
class EquipmentsManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(EquipmentsManager);

 public:
  using SlotEvent = engine::Event<std::shared_ptr<EquipmentAttribute>>;
  SlotEvent OnItemEquipped;
  SlotEvent OnItemUnequipped;
  SlotEvent OnEquipmentChanged;

  void Construct(EquipmentsConfig& equipmentsConfig, DatabaseManager& databaseManager,
                 InventoriesManager& inventoriesManager);
  /// Copies the defaults, lays the saved ids over them and saves the list, also on the first start.
  void Initialize() override;

  /// Equips an item that the default inventory has an entry for; the slot is unequipped first.
  void EquipItem(const engine::TypeInfo& equipmentType, const std::string& itemId);
  template <typename T>
  void EquipItem(const std::string& itemId) {
    EquipItem(engine::TypeOf<T>(), itemId);
  }
  /// The attribute's own class and id; null does nothing.
  void EquipItem(const EquipmentAttribute* attribute);

  /// Puts the configured default back into the slot and takes the mark off the item that was equipped.
  void UnequipItem(const engine::TypeInfo& equipmentType);
  template <typename T>
  void UnequipItem() {
    UnequipItem(engine::TypeOf<T>());
  }
  void UnequipItem(const EquipmentAttribute& attribute) { UnequipItem(attribute.Type()); }

  /// The equipment inventory's record of the slot's id, or null.
  std::shared_ptr<Item> GetEquippedItem(const engine::TypeInfo& equipmentType);
  template <typename T>
  std::shared_ptr<Item> GetEquippedItem() {
    return GetEquippedItem(engine::TypeOf<T>());
  }
  /// The equipped item's id, "" when there is none.
  std::string GetEquippedItemId(const engine::TypeInfo& equipmentType);
  template <typename T>
  std::string GetEquippedItemId() {
    return GetEquippedItemId(engine::TypeOf<T>());
  }

  /// The slot of exactly that class, or null.
  std::shared_ptr<EquipmentAttribute> GetSlot(const engine::TypeInfo& equipmentType) const;
  const std::vector<std::shared_ptr<IAttribute>>& Slots() const { return _equipmentAttributes; }

  /// Queues the whole slot list for the save database's delayed write.
  void ReceiveEquipmentsAttributesToDatabase();

 private:
  EquipmentsConfig* _equipmentsConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  InventoriesManager* _inventoriesManager = nullptr;
  std::vector<std::shared_ptr<IAttribute>> _equipmentAttributes;  // the player's slots, one per class
};

/// Registers the equipment configuration as a ready object, then the equipment manager as an entry point.
class EquipmentsManagerInstaller final : public Installer {
  DESCRIBED(EquipmentsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<EquipmentsConfig> _equipmentsConfig;
};

}  // namespace game
