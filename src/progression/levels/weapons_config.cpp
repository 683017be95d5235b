/*
 * Describes the unlock thresholds, weapon records and AI tables as editor fields, including the
 * headers of the AI types they reference.
 */
#include "progression/levels/weapons_config.h"

#include "units/ai/ai_modifiers_config.h"
#include "units/ai/base_ai_config.h"

DESCRIBE(game::WeaponsConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Progression"),
         EDITOR_FIELD(_unlockThreshold), EDITOR_FIELD(_weaponDatas), EDITOR_FIELD(_baseModifiersAiConfigs),
         EDITOR_FIELD(_loopModifiersAiConfigs), EDITOR_FIELD(_baseAiConfig), EDITOR_FIELD(_baseSmurfAiConfig));
