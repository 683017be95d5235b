/*
 * Describes the level record's name and loading group as editor fields.
 */
#include "progression/levels/level_data.h"

DESCRIBE(game::LevelData, game::ScriptableNodeObject, NAMESPACE("Implementations.Progression"), INTERFACE(game::IData),
         EDITOR_FIELD(_name), EDITOR_FIELD(_loadingData));
