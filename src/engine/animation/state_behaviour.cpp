/*
 * Describes StateBehaviour as an Object; its hooks are empty inline bodies.
 */
#include "engine/animation/state_behaviour.h"

DESCRIBE(engine::StateBehaviour, engine::Object);
