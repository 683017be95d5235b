#pragma once
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

class Unit;
class TargetTransformAttribute;
class LocalTargetTransformAttribute;

/// The fighter's vertical aim angle; each frame it places the aim object on the sphere through the opponent around
/// the shoulder, in the opponent's horizontal direction raised by the angle.
class TargetFollowController final : public engine::Component {
  DESCRIBED(TargetFollowController);

 public:
  /// Adds degrees to the aim angle, within its range.
  void ChangeAngle(float angle);
  void SetAngle(float angle);
  float CurrentAngle() const;

 private:
  void Enable() override;
  void Disable() override;
  void Tick() override;
  void OnTargetChanged(engine::Ref<engine::Transform> target) { _target = target; }
  void OnLocalTargetChanged(engine::Ref<engine::Transform> target) { _localTargetObject = target; }

  engine::Ref<Unit> _unit;
  engine::Ref<engine::Transform> _shoulder;
  float _initialVerticalAngle = -45;  // degrees
  float _minAngle = -55;
  float _maxAngle = 50;
  bool _showDebugInfo = false;
  float _distance = 0;       // m from the shoulder to the opponent
  float _verticalAngle = 0;  // degrees, positive up
  engine::Ref<engine::Transform> _target;
  engine::Ref<engine::Transform> _localTargetObject;
  std::shared_ptr<TargetTransformAttribute> _targetAttribute;
  std::shared_ptr<LocalTargetTransformAttribute> _localTargetAttribute;
};

}  // namespace game
