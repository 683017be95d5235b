/*
 * Describes the asset holding the value spans to the engine and offers its fields to the editor.
 */
#include "units/ai/base_ai_config.h"

// The two cooldown ends are separate floats, while the other entries are vec2 pairs; the
// calculator's choice of overload depends on these types.
DESCRIBE(game::BaseAIConfig, engine::Asset, NAMESPACE("Implementations.AI"), EDITOR_FIELD(_hitChance),
         EDITOR_FIELD(_minAimTime), EDITOR_FIELD(_maxAimTime), EDITOR_FIELD(_minShootDelay),
         EDITOR_FIELD(_maxShootDelay), EDITOR_FIELD(_minShootCooldown), EDITOR_FIELD(_maxShootCooldown),
         EDITOR_FIELD(_overshootChance), EDITOR_FIELD(_minOvershoot), EDITOR_FIELD(_maxOvershoot),
         EDITOR_FIELD(_correctionForce), EDITOR_FIELD(_correctionDamping), EDITOR_FIELD(_idleMovementSpeed),
         EDITOR_FIELD(_idleMovementRange), EDITOR_FIELD(_idleTargetChangeInterval), EDITOR_FIELD(_minMissDistance),
         EDITOR_FIELD(_maxMissDistance));
