/*
 * Describes the definition asset and the configuration whose list is filled in the editor.
 */
#include "units/units/unit_data.h"

DESCRIBE(game::UnitData, game::AttributableAsset, NAMESPACE("Implementations.Characters"));
DESCRIBE(game::UnitsConfig, game::ScriptableNodeObject, EDITOR_FIELD(_unitsData), NAMESPACE("Implementations.Units"));
