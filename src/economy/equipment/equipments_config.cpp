/*
 * Describes the save key, the inventory id and the default slots as editor fields.
 */
#include "economy/equipment/equipments_config.h"

DESCRIBE(game::EquipmentsConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Equipments"),
         EDITOR_FIELD(_equipmentsDatabaseKey), EDITOR_FIELD(_equipmentsInventoryId),
         EDITOR_FIELD(_defaultEquipmentAttributes));
