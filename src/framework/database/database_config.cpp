/*
 * Describes the converter base and the configuration, whose three private fields become editor
 * fields.
 */
#include "framework/database/database_config.h"

DESCRIBE(game::DatabaseConverter, engine::Described, NAMESPACE("Implementations.Database"));
DESCRIBE(game::DatabaseConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Database"),
         EDITOR_FIELD(_providingDelay), EDITOR_FIELD(_versionKey), EDITOR_FIELD(_databaseConverters));
