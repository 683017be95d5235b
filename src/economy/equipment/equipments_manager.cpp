/*
 * Keeps the player's equipment slots, moves items in and out of them, and saves the result.
 * Initialize copies the configured default slots and lays the saved ids over them. From then on a
 * slot is found by its exact class, and equipping first goes through unequipping, so one path
 * clears the old item's mark. Changes are saved before the events are raised.
 */
#include "economy/equipment/equipments_manager.h"

#include "economy/equipment/equipments_config.h"
#include "economy/inventories/inventories_manager.h"
#include "framework/attributes/marker_attributes.h"
#include "framework/attributes/text_attributes.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

namespace game {

void EquipmentsManager::Construct(EquipmentsConfig& equipmentsConfig, DatabaseManager& databaseManager,
                                  InventoriesManager& inventoriesManager) {
  _equipmentsConfig = &equipmentsConfig;
  _databaseManager = &databaseManager;
  _inventoriesManager = &inventoriesManager;
}

void EquipmentsManager::Initialize() {
  // Copies are taken because slots are changed in place; sharing the configured objects would
  // overwrite the very defaults that unequipping returns to.
  for (const auto& slot : _equipmentsConfig->DefaultEquipmentAttributes())
    if (slot) _equipmentAttributes.push_back(slot->CopyInstance());
  std::vector<std::shared_ptr<IAttribute>> saved;
  if (SaveKey::Load(*_databaseManager, _equipmentsConfig->EquipmentsDatabaseKey(), saved)) {
    // A saved class that no slot has any more is dropped; a slot missing from the save keeps its default.
    for (const auto& attribute : saved)
      if (attribute)
        if (auto slot = GetSlot(attribute->Type())) slot->SetInstance(attribute.get());
  }
  ReceiveEquipmentsAttributesToDatabase();
}

std::shared_ptr<EquipmentAttribute> EquipmentsManager::GetSlot(const engine::TypeInfo& equipmentType) const {
  // Only the exact class matches: asking for GarmentAttribute does not find an armor slot. With
  // two slots of one class the first one wins.
  for (const auto& attribute : _equipmentAttributes)
    if (attribute && &attribute->Type() == &equipmentType)
      return std::dynamic_pointer_cast<EquipmentAttribute>(attribute);
  return nullptr;
}

void EquipmentsManager::EquipItem(const engine::TypeInfo& equipmentType, const std::string& itemId) {
  if (!_inventoriesManager->ContainsItem(itemId)) return;
  auto item = _inventoriesManager->GetItem(_equipmentsConfig->EquipmentsInventoryId(), itemId);
  auto slot = GetSlot(equipmentType);
  // Without a record to mark, nothing changes: neither the slot nor the item it held.
  if (!slot || !item) return;
  // Puts the default back, saves and raises its own events before the new id is set. With "sword"
  // held and "knife" as default, equipping "axe" makes the slot announce "knife" and then "axe".
  UnequipItem(equipmentType);
  slot->SetValue(itemId);
  item->AddAttribute<DynamicsTag, SelectedStatusAttribute>(nullptr, nullptr);
  ReceiveEquipmentsAttributesToDatabase();
  OnItemEquipped.Raise(slot);
  OnEquipmentChanged.Raise(slot);
}

void EquipmentsManager::EquipItem(const EquipmentAttribute* attribute) {
  // value_or hands over a copy of the id. If the attribute is the managed slot itself, unequipping
  // overwrites its value while that id is still needed. An absent id is passed on as "".
  if (attribute) EquipItem(attribute->Type(), attribute->Value().value_or(""));
}

void EquipmentsManager::UnequipItem(const engine::TypeInfo& equipmentType) {
  auto slot = GetSlot(equipmentType);
  if (!slot) return;
  std::shared_ptr<EquipmentAttribute> fallback;
  for (const auto& attribute : _equipmentsConfig->DefaultEquipmentAttributes())
    if (attribute && &attribute->Type() == &equipmentType) {
      fallback = attribute;
      break;
    }
  // Must happen before the slot changes, because the equipped item is found through the id the
  // slot still holds.
  if (auto item = GetEquippedItem(equipmentType)) item->RemoveAttribute<DynamicsTag, SelectedStatusAttribute>();
  // Goes through SetValue, so the slot's own followers hear of the default id before the manager's
  // events are raised.
  slot->SetInstance(fallback.get());
  ReceiveEquipmentsAttributesToDatabase();
  OnItemUnequipped.Raise(slot);
  OnEquipmentChanged.Raise(slot);
}

std::shared_ptr<Item> EquipmentsManager::GetEquippedItem(const engine::TypeInfo& equipmentType) {
  auto slot = GetSlot(equipmentType);
  // A missing slot or absent value is looked up as "".
  const std::string id = slot && slot->Value() ? *slot->Value() : std::string();
  return _inventoriesManager->GetItem(_equipmentsConfig->EquipmentsInventoryId(), id);
}

std::string EquipmentsManager::GetEquippedItemId(const engine::TypeInfo& equipmentType) {
  auto item = GetEquippedItem(equipmentType);
  // The id is read from the inventory record and not from the slot, so a slot whose id has no
  // record yields an empty string.
  auto id = item ? item->GetAttribute<StaticsTag, IdAttribute>() : nullptr;
  return id && id->Value() ? *id->Value() : std::string();
}

void EquipmentsManager::ReceiveEquipmentsAttributesToDatabase() {
  // Equipping comes through here twice, once from unequipping and once with the new item in place.
  SaveKey::Save(*_databaseManager, _equipmentsConfig->EquipmentsDatabaseKey(), _equipmentAttributes);
  // The selected marks live in the inventories save.
  _inventoriesManager->ProvideItemsToDatabase();
}

void EquipmentsManagerInstaller::Install(engine::Container& builder) {
  // The manager's Construct asks for the config, so the container has to know this instance.
  builder.RegisterInstance<EquipmentsConfig>(_equipmentsConfig.Get());
  builder.Register<EquipmentsManager>().AsEntryPoint();
}

}  // namespace game

DESCRIBE(game::EquipmentsManager, engine::Object, NAMESPACE("Implementations.Equipments"), INJECT(Construct));
DESCRIBE(game::EquipmentsManagerInstaller, game::Installer, NAMESPACE("Implementations.Equipments"),
         EDITOR_FIELD(_equipmentsConfig));
