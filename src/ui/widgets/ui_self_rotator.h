#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

/// Spins a UI element at a constant rate in real time, so it keeps turning while the game is paused.
class UiSelfRotator final : public engine::Component {
  DESCRIBED(UiSelfRotator);

 protected:
  void Tick() override;

 private:
  engine::Ref<engine::Transform> _rectTransform;
  glm::vec3 _rotation{0, 0, 0};  // Euler degrees per second, about the element's own axes
};

}  // namespace game
