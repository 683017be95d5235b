/*
 * Turns a transform a little each frame at a configured rate, timed by the unscaled clock.
 */
#include "ui/widgets/ui_self_rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"

namespace game {

void UiSelfRotator::Tick() {
  const float seconds = engine::Engine::Current().time.UnscaledDeltaTime();
  const glm::quat step(glm::radians(_rotation * seconds));
  // Multiplying on the right applies the step in the element's own frame.
  _rectTransform->SetLocalRotation(_rectTransform->LocalRotation() * step);
}

}  // namespace game

DESCRIBE(game::UiSelfRotator, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_rectTransform),
         EDITOR_FIELD(_rotation));
