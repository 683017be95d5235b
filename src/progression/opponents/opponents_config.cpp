/*
 * Describes the opponent profile and its configuration to the engine, so that the pictures, names
 * and star spread can be edited as data.
 */
#include "progression/opponents/opponents_config.h"

DESCRIBE(game::OpponentData, game::IData, NAMESPACE("Implementations.Progression"), FIELD(Name), FIELD(Icon),
         FIELD(StarCount));
DESCRIBE(game::OpponentsConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Progression"),
         EDITOR_FIELD(_avatars), EDITOR_FIELD(_names), EDITOR_FIELD(_minDeviation), EDITOR_FIELD(_maxDeviation));
