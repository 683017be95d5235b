/*
 * Equips, empties or reports one equipment slot by passing a slot attribute to the equipment
 * manager. Construct supplies the services, and SetTarget must then give a slot that is not null
 * before EquipItem, UnequipItem or LogEquippedItem is called. GetOwnedItemsIds needs no target.
 */
#include "devtools/cheats/equipments_cheat.h"

#include "economy/equipment/equipment_attributes.h"
#include "economy/equipment/equipments_config.h"
#include "economy/equipment/equipments_manager.h"
#include "economy/inventories/inventories_manager.h"
#include "engine/core/log.h"

namespace game {

void EquipmentsCheat::Construct(EquipmentsManager& equipmentsManager, EquipmentsConfig& equipmentsConfig,
                                InventoriesManager& inventoriesManager) {
  _equipmentsManager = &equipmentsManager;
  _equipmentsConfig = &equipmentsConfig;
  _inventoriesManager = &inventoriesManager;
}

void EquipmentsCheat::SetTarget(std::shared_ptr<EquipmentAttribute> targetEquipment, std::string targetItem) {
  _targetEquipment = std::move(targetEquipment);
  _targetItem = std::move(targetItem);
}

void EquipmentsCheat::EquipItem() {
  // The manager receives only the slot, so the item id must be written into it first.
  _targetEquipment->SetValue(_targetItem);
  _equipmentsManager->EquipItem(_targetEquipment.get());
}

void EquipmentsCheat::UnequipItem() {
  _targetEquipment->SetValue(_targetItem);
  _equipmentsManager->UnequipItem(*_targetEquipment);
}

void EquipmentsCheat::LogEquippedItem() {
  // Only the slot's class is used here; its value is neither read nor changed.
  engine::Log::Info(_targetEquipment->Type().Name() + " : " +
                    _equipmentsManager->GetEquippedItemId(_targetEquipment->Type()));
}

std::vector<std::string> EquipmentsCheat::GetOwnedItemsIds() const {
  // The empty entry comes first even when the inventory is missing, so callers that want real ids
  // must skip it.
  std::vector<std::string> ids{""};
  if (!_inventoriesManager) return ids;
  const InventoryItems* items = _inventoriesManager->GetItems(_equipmentsConfig->EquipmentsInventoryId());
  if (!items) return ids;
  for (const auto& [key, item] : *items)
    if (item && !item->Id().empty()) ids.push_back(item->Id());
  return ids;
}

}  // namespace game

DESCRIBE(game::EquipmentsCheat, engine::Object, EDITOR_FIELD(_targetItem), EDITOR_FIELD(_targetEquipment),
         INJECT(Construct), NAMESPACE("Equipments.Specifics"));
