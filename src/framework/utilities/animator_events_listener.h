#pragma once
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// Relays the animation events of the animator on its object as their text parameter.
class AnimatorEventsListener final : public engine::Component, public engine::IAnimationEventReceiver {
  DESCRIBED(AnimatorEventsListener);

 public:
  engine::Event<std::string> OnEventReceived;

  void ReceiveAnimationEvent(const engine::AnimationEvent& event) override {
    OnEventReceived.Raise(event.StringParameter());
  }
};

}  // namespace game
