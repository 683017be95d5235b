#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "framework/input/interactable.h"

namespace game {

/// Shrinks a control while it is held and lets it grow back when released, in unscaled time.
class PressedEffect final : public engine::Component {
  DESCRIBED(PressedEffect);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void OnInteractablePointerDownHandler();
  void OnInteractablePointerUpHandler();
  void ScaleTo(glm::vec3 scale);
  /// Stops the running animation where it stands.
  void TryKillAnimation();

  engine::Ref<Interactable> _interactable;
  engine::Ref<engine::Transform> _scaledTransform;
  float _scalingDuration = 0.08f;  // seconds
  glm::vec3 _defaultScale{1, 1, 1};
  glm::vec3 _pressedScale{0.9f, 0.9f, 0.9f};
  engine::Tween _currentScaleAnimation;
};

}  // namespace game
