#pragma once
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

/// For trying the fight camera out: moves a transform in x with the horizontal keys (Left/Right, A/D) and in y with
/// the vertical keys (Up/Down, W/S), by `_speed` each physics step, however long the step.
class TargetMovement final : public engine::Component {
  DESCRIBED(TargetMovement);

 private:
  void FixedTick() override;

  float _speed = 0;  // metres per physics step
  engine::Ref<engine::Transform> _transform;
};

}  // namespace game
