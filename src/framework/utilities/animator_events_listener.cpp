/*
 * Registers the listener with the engine's component descriptions under
 * "Implementations.Fundamentals".
 */
#include "framework/utilities/animator_events_listener.h"

DESCRIBE(game::AnimatorEventsListener, engine::Component, NAMESPACE("Implementations.Fundamentals"));
