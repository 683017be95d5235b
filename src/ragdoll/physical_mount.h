#pragma once
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

/// Carries what a fighter holds on its physical body. Its object hangs from a physical bone; after the animated
/// skeleton is posed and aimed each frame, it takes the pose, relative to that bone, that `_masterMount` has relative
/// to `_masterBone`, the bone's animated twin. A weapon on it stays in the physical hand when the body falls, and
/// aims and kicks as the animated hand's mount does while the body follows.
class PhysicalMount final : public engine::Component {
  DESCRIBED(PhysicalMount);

 private:
  void LateTick() override;

  engine::Ref<engine::Transform> _masterBone;
  engine::Ref<engine::Transform> _masterMount;
};

}  // namespace game
