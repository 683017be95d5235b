#pragma once
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// Sits beside an animator and relays the text parameter of every animation event it plays.
class AnimatorEventsListener final : public engine::Component, public engine::IAnimationEventReceiver {
  DESCRIBED(AnimatorEventsListener);

 public:
  engine::Event<std::string> OnEventReceived;

  void ReceiveAnimationEvent(const engine::AnimationEvent& event) override {
    OnEventReceived.Raise(event.StringParameter());
  }
};

}  // namespace game
