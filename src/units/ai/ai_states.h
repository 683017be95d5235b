#pragma once
#include <memory>
#include <vector>

#include "engine/scene/transform.h"
#include "framework/attributes/attributable.h"
#include "framework/utilities/stop_watch.h"
#include "units/ai/state_machine.h"

namespace game {
class CombatTargetAttribute;
class Device;
class DeviceAttribute;
class ICombatTarget;
class MovePositionAttribute;
class RotationSpeedAttribute;
}  // namespace game

// The general states of walking enemies. They act on the unit only through its attributes: they read its combat
// target, write the point its locomotion walks to, turn its transform and add request effects.
namespace game::ai {

/// Shared look-ups of the unit's target and turning.
class UnitState : public BaseState {
  DESCRIBED(UnitState);

 protected:
  UnitState(IAttributable& unit, engine::Ref<engine::Transform> transform);

  ICombatTarget* Target() const;
  /// Turns the transform toward `point` (its height ignored) at the unit's rotation speed for this frame.
  void TurnToward(glm::vec3 point);
  void TurnInDirection(glm::vec3 direction);
  /// Writes a walk destination; without the attribute nothing walks.
  void MoveTo(glm::vec3 point);
  glm::vec3 Position() const { return _transform->Position(); }

  IAttributable& Unit() const { return *_unit; }
  IAttributable* _unit;  // outlives its states
  engine::Ref<engine::Transform> _transform;
  std::shared_ptr<CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<MovePositionAttribute> _movePositionAttribute;
  std::shared_ptr<RotationSpeedAttribute> _rotationSpeedAttribute;
};

/// Walks from patrol point to patrol point, waiting `patrolRate` seconds at each while it turns toward it.
class PatrollingState final : public UnitState {
  DESCRIBED(PatrollingState);

 public:
  PatrollingState(IAttributable& unit, engine::Ref<engine::Transform> transform,
                  std::vector<engine::Ref<engine::Transform>> patrolPoints, float patrolRate, float stopDistance);

  void Enter(IStateMachine& stateMachine) override;
  void Update() override;
  void Exit() override;
  size_t TargetPointIndex() const { return _targetPointIndex; }

 private:
  std::vector<engine::Ref<engine::Transform>> _patrolPoints;
  float _patrolRate;    // seconds at each point
  float _stopDistance;  // m
  StopWatch _watch{0, true};
  size_t _targetPointIndex = 0;
};

/// Stands, turning toward the target, or back to its start direction without one. Never completes.
class IdleState final : public UnitState {
  DESCRIBED(IdleState);

 public:
  IdleState(IAttributable& unit, engine::Ref<engine::Transform> transform, glm::vec3 startLookDirection,
            bool useStartRotation);
  void Update() override;

 private:
  glm::vec3 _startLookDirection;
  bool _useStartRotation;
};

/// Walks toward the target until its surface is within the stop distance, then turns toward it and completes.
class ChasingState final : public UnitState {
  DESCRIBED(ChasingState);

 public:
  ChasingState(IAttributable& unit, engine::Ref<engine::Transform> transform, float stopDistance);
  void Update() override;
  void Exit() override;

 private:
  float _stopDistance;  // m
};

/// One melee attack: through the held device, or bare-handed without one. Completes when the attack ends and asks
/// for the recovery.
class AttackState final : public BaseState {
  DESCRIBED(AttackState);

 public:
  explicit AttackState(IAttributable& unit);
  ~AttackState() override;

  void Enter(IStateMachine& stateMachine) override;
  void Exit() override;

 private:
  void HandleAttributeRemoved(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  void Unsubscribe();

  IAttributable* _unit;  // outlives its states
  std::shared_ptr<CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<DeviceAttribute> _deviceAttribute;
  // What Enter subscribed to, so Exit leaves that one even after the held device changed or went.
  engine::Ref<Device> _subscribedDevice;
  bool _subscribedUnit = false;
};

}  // namespace game::ai
