#pragma once
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// Relays the clip events named "ReceiveEvent" of the animator on its object as events of its own.
class AnimatorEventsListener final : public engine::Component, public engine::IAnimationEventReceiver {
  DESCRIBED(AnimatorEventsListener);

 public:
  /// Raises OnEvent, then OnEventReceived with the event's text.
  void ReceiveEvent(const engine::AnimationEvent& animEvent);
  void ReceiveAnimationEvent(const engine::AnimationEvent& event) override;

  engine::Event<const engine::AnimationEvent&> OnEvent;
  engine::Event<std::string> OnEventReceived;
};

}  // namespace game
