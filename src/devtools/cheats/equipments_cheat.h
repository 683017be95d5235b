#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace game {

class EquipmentAttribute;
class EquipmentsConfig;
class EquipmentsManager;
class InventoriesManager;

/// Equips, unequips and reports one slot through the equipment manager; the slot is an instance of its attribute
/// class.
class EquipmentsCheat final : public engine::Object {
  DESCRIBED(EquipmentsCheat);

 public:
  void Construct(EquipmentsManager& equipmentsManager, EquipmentsConfig& equipmentsConfig,
                 InventoriesManager& inventoriesManager);
  void SetTarget(std::shared_ptr<EquipmentAttribute> targetEquipment, std::string targetItem);

  /// An item the player does not own leaves the slot as it was.
  void EquipItem();
  void UnequipItem();
  void LogEquippedItem();
  /// The empty text, then the id of every item of the equipment inventory.
  std::vector<std::string> GetOwnedItemsIds() const;

 private:
  std::string _targetItem;
  std::shared_ptr<EquipmentAttribute> _targetEquipment;
  EquipmentsManager* _equipmentsManager = nullptr;
  EquipmentsConfig* _equipmentsConfig = nullptr;
  InventoriesManager* _inventoriesManager = nullptr;
};

}  // namespace game
