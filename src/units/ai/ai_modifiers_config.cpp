/*
 * Describes the modifiers asset to the engine and offers its fields to the editor.
 */
#include "units/ai/ai_modifiers_config.h"

// A new modifier needs an entry here besides its default and accessor in the class. The
// randomization is the one vec2 among these fields; the others are single floats.
DESCRIBE(game::AIModifiersConfig, engine::Asset, NAMESPACE("Implementations.AI"), EDITOR_FIELD(_hitChanceModifier),
         EDITOR_FIELD(_minAimTimeModifier), EDITOR_FIELD(_maxAimTimeModifier), EDITOR_FIELD(_minShootDelayModifier),
         EDITOR_FIELD(_maxShootDelayModifier), EDITOR_FIELD(_shootCooldownModifier), EDITOR_FIELD(_globalRandomization),
         EDITOR_FIELD(_overshootChanceModifier), EDITOR_FIELD(_minOvershootModifier),
         EDITOR_FIELD(_maxOvershootModifier), EDITOR_FIELD(_correctionForceModifier),
         EDITOR_FIELD(_correctionDampingModifier), EDITOR_FIELD(_idleMovementSpeedModifier),
         EDITOR_FIELD(_idleMovementRangeModifier), EDITOR_FIELD(_idleTargetChangeIntervalModifier),
         EDITOR_FIELD(_minMissDistanceModifier), EDITOR_FIELD(_maxMissDistanceModifier));
