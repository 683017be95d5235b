/*
 * Describes the scheduling settings to the editor, which can override the header's defaults.
 */
#include "units/ai/smurf_config.h"

DESCRIBE(game::SmurfConfig, engine::Asset, NAMESPACE("Implementations.AI"), EDITOR_FIELD(_guaranteedSmurfLevels),
         EDITOR_FIELD(_minGamesBetweenSmurfs), EDITOR_FIELD(_maxGamesWithoutSmurf), EDITOR_FIELD(_smurfChance));
