/*
 * When enabled, takes the id held by the unit's UnitAttribute, asks the manager for the matching
 * definition and has the unit copy its attributes; without that attribute or a known id the unit
 * stays as it is.
 */
#include "units/units/apply_unit_data_controller.h"

#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"
#include "units/units/unit_attributes.h"
#include "units/units/unit_data.h"
#include "units/units/units_manager.h"

namespace game {

void ApplyUnitDataController::Enable() {
  auto id = _unit->GetAttribute<ParametersTag, UnitAttribute>();
  if (!id) return;
  if (UnitData* data = _unitsManager->GetUnitData(id->Value())) _unit->ApplyDataAttributes(*data);
}

}  // namespace game

DESCRIBE(game::ApplyUnitDataController, engine::Component, NAMESPACE("Implementations.Units"), EDITOR_FIELD(_unit),
         INJECT(Construct));
