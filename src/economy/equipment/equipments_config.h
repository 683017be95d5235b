#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/equipment/equipment_attributes.h"
#include "framework/composition/scriptable_node_object.h"

namespace game {

/// The player's equipment: where it is saved, which inventory its items come from, and the slots a new player
/// starts with.
class EquipmentsConfig final : public ScriptableNodeObject {
  DESCRIBED(EquipmentsConfig);

 public:
  const std::string& EquipmentsDatabaseKey() const { return _equipmentsDatabaseKey; }
  const std::string& EquipmentsInventoryId() const { return _equipmentsInventoryId; }
  /// One slot per slot class, holding the id it starts with and returns to when unequipped.
  const std::vector<std::shared_ptr<EquipmentAttribute>>& DefaultEquipmentAttributes() const {
    return _defaultEquipmentAttributes;
  }

 private:
  std::string _equipmentsDatabaseKey;
  std::string _equipmentsInventoryId;
  std::vector<std::shared_ptr<EquipmentAttribute>> _defaultEquipmentAttributes;
};

}  // namespace game
