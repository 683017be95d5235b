/*
 * Describes the loading configuration and exposes its three group references as editor fields.
 */
#include "framework/loading/loading_config.h"

DESCRIBE(game::LoadingConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Loading"),
         EDITOR_FIELD(_basicsLoadingData), EDITOR_FIELD(_initialLoadingData), EDITOR_FIELD(_tutorLoadingData));
