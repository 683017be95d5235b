#pragma once
#include <memory>
#include <string>

#include "engine/core/async.h"
#include "engine/core/curve.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "framework/attributes/attribute_handler.h"

namespace game {

class AnimationsController;
class MoveDirectionAttribute;
class MovePositionAttribute;
class MovementSpeedAttribute;
class RotationOffsetAttribute;
class RotationSpeedAttribute;

/// Steers the unit along its move direction and walks it forward, feeding the walk factor to the animator.
class MoveDirectionAttributeHandler final : public AttributeHandler {
  DESCRIBED(MoveDirectionAttributeHandler);

 public:
  void Deactivate() override;
  float MoveVelocity() const { return _moveVelocity; }

 protected:
  void Enable() override;
  void LateTick() override;

 private:
  engine::Ref<engine::NavMeshAgent> _navigationAgent;
  engine::Ref<AnimationsController> _animationsController;
  engine::Curve _smoothingCurve = engine::Curve({{0, 0}, {1, 1}});  // direction length to walk factor
  std::string _moveVelocityKey;

  std::shared_ptr<MoveDirectionAttribute> _moveDirectionAttribute;
  std::shared_ptr<RotationSpeedAttribute> _rotationSpeedAttribute;
  std::shared_ptr<RotationOffsetAttribute> _rotationOffsetAttribute;
  float _moveVelocity = 0;  // walk factor

 public:
  std::shared_ptr<MovementSpeedAttribute> MovementSpeedAttribute;
};

/// Walks the unit by path finding to its move position, and reports the agent's velocity as the unit's speed and
/// move direction.
class MovePointAttributeHandler final : public AttributeHandler {
  DESCRIBED(MovePointAttributeHandler);

 public:
  void Deactivate() override;
  engine::Async<> Move();

 protected:
  void Enable() override;
  void Disable() override;
  void LateTick() override;

 private:
  void OnMovePositionAttributeChangedHandler(IAttribute& attribute);

  engine::Ref<engine::NavMeshAgent> _navigationAgent;
  float _stopDistance = 0.1f;  // m: arrived within this of the point

  std::shared_ptr<MoveDirectionAttribute> _moveDirectionAttribute;
  std::shared_ptr<MovePositionAttribute> _movePositionAttribute;
  std::shared_ptr<MovementSpeedAttribute> _movementSpeedAttribute;
};

/// Walks the unit along its move direction without turning it, keeping its move effect and current speed.
class NavigationMoveDirectionHandler final : public AttributeHandler {
  DESCRIBED(NavigationMoveDirectionHandler);

 public:
  void Deactivate() override;

 protected:
  void Enable() override;
  void LateTick() override;

 private:
  engine::Ref<engine::NavMeshAgent> _navigationAgent;
  engine::Curve _smoothingCurve = engine::Curve({{0, 0}, {1, 1}});

  std::shared_ptr<MoveDirectionAttribute> _moveDirectionAttribute;
  std::shared_ptr<MovementSpeedAttribute> _movementSpeedAttribute;
  float _moveVelocity = 0;
};

}  // namespace game
