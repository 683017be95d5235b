#include "framework/utilities/animator_events_listener.h"

#include "engine/core/describe.h"

DESCRIBE(game::AnimatorEventsListener, engine::Component, NAMESPACE("Implementations.Utilities"));
