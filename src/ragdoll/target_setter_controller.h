#pragma once
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

class Unit;

/// Points two fighters at each other: each one's opponent becomes the other's hips.
class TargetSetterController final : public engine::Component {
  DESCRIBED(TargetSetterController);

 private:
  void Enable() override;

  engine::Ref<Unit> _player;
  engine::Ref<engine::Transform> _enemyHips;
  engine::Ref<Unit> _enemy;
  engine::Ref<engine::Transform> _playerHips;
};

}  // namespace game
