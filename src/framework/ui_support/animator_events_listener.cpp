/*
 * Filters animation events by function name and raises each match twice, first whole and then as
 * its string; events with other names are dropped silently.
 */
#include "framework/ui_support/animator_events_listener.h"

namespace game {

void AnimatorEventsListener::ReceiveAnimationEvent(const engine::AnimationEvent& event) {
  if (event.FunctionName() == "ReceiveEvent") ReceiveEvent(event);
}

void AnimatorEventsListener::ReceiveEvent(const engine::AnimationEvent& animEvent) {
  OnEvent.Raise(animEvent);
  OnEventReceived.Raise(animEvent.StringParameter());
}

}  // namespace game

DESCRIBE(game::AnimatorEventsListener, engine::Component, NAMESPACE("Implementations.Animation"));
