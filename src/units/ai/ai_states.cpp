/*
 * Implements the walking, standing and attacking behaviour of an enemy as states that a state
 * machine enters, updates and leaves. The walking states write a destination into the unit's move
 * attribute and turn its transform themselves, reporting Running or Completed as they go. The
 * attack state has no per-frame work: it adds a request attribute, then waits for the removal
 * event that marks the end of the attack. Leaving a state must undo what it left active, either a
 * walk destination or a subscription.
 */
#include "units/ai/ai_states.h"

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "framework/utilities/transform_extensions.h"
#include "match/devices/device.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_interfaces.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/value_attributes.h"

namespace game::ai {

namespace {
float DeltaTime() { return engine::Engine::Current().time.DeltaTime(); }

// Both casts must succeed. A null tag or attribute simply gives false.
bool IsAttackEnd(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
  return dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<AttackEffectAttribute*>(attribute.get());
}
}  // namespace

// The attributes are looked up once and kept for the state's lifetime, so one added to the unit
// afterwards is not noticed. The methods below check each for null before use.
UnitState::UnitState(IAttributable& unit, engine::Ref<engine::Transform> transform)
    : _unit(&unit),
      _transform(std::move(transform)),
      _combatTargetAttribute(unit.GetAttribute<VariablesTag, CombatTargetAttribute>()),
      _movePositionAttribute(unit.GetAttribute<VariablesTag, MovePositionAttribute>()),
      _rotationSpeedAttribute(unit.GetAttribute<CharacteristicsTag, RotationSpeedAttribute>()) {}

ICombatTarget* UnitState::Target() const {
  ICombatTarget* target = _combatTargetAttribute ? _combatTargetAttribute->Value().Get() : nullptr;
  // A target without a transform counts as no target, so callers can use Transform() after a
  // single null check.
  return target && target->Transform() ? target : nullptr;
}

void UnitState::TurnToward(glm::vec3 point) {
  // Without the attribute the speed is 0, so the helper is given a step of 0.
  const float speed = _rotationSpeedAttribute ? _rotationSpeedAttribute->Value() : 0;
  TransformExtensions::LookAtTargetSmooth(*_transform, point, speed * DeltaTime());
}

void UnitState::TurnInDirection(glm::vec3 direction) {
  const float speed = _rotationSpeedAttribute ? _rotationSpeedAttribute->Value() : 0;
  // Flattening the direction keeps a slope in it from tilting the unit.
  direction.y = 0;
  TransformExtensions::LookInDirectionSmooth(*_transform, direction, speed * DeltaTime());
}

void UnitState::MoveTo(glm::vec3 point) {
  if (_movePositionAttribute) _movePositionAttribute->SetValue(point);
}

PatrollingState::PatrollingState(IAttributable& unit, engine::Ref<engine::Transform> transform,
                                 std::vector<engine::Ref<engine::Transform>> patrolPoints, float patrolRate,
                                 float stopDistance)
    : UnitState(unit, std::move(transform)),
      _patrolPoints(std::move(patrolPoints)),
      _patrolRate(patrolRate),
      _stopDistance(stopDistance) {}

// Restarts the wait but keeps the point index, so a patrol that was interrupted resumes with the
// same point.
void PatrollingState::Enter(IStateMachine& stateMachine) {
  BaseState::Enter(stateMachine);
  _watch.Reset();
}

void PatrollingState::Update() {
  if (_patrolPoints.empty()) {
    SetStage(StateStage::Completed);
    return;
  }
  const engine::Ref<engine::Transform>& point = _patrolPoints[_targetPointIndex % _patrolPoints.size()];
  if (!point) return;
  const glm::vec3 p = point->Position();
  // The distance includes height, so a point far above or below the unit's origin may not count as
  // reached.
  if (glm::distance(Position(), p) > _stopDistance) {
    MoveTo(p);
    SetStage(StateStage::Running);
    return;
  }
  TurnToward(p);
  _watch.Tick(DeltaTime());
  // Only time spent within the stop distance is counted. With three points, index 2 is followed by
  // (2 + 1) % 3 = 0, which closes the round.
  if (_watch.Check(_patrolRate)) {
    _watch.Reset();
    _targetPointIndex = (_targetPointIndex + 1) % _patrolPoints.size();
  }
  // Completed means standing at a point, not the end of the patrol. Once the next point is out of
  // reach, the following update sets Running again.
  SetStage(StateStage::Completed);
}

// The unit's own position as destination ends a walk that Update had started.
void PatrollingState::Exit() { MoveTo(Position()); }

IdleState::IdleState(IAttributable& unit, engine::Ref<engine::Transform> transform, glm::vec3 startLookDirection,
                     bool useStartRotation)
    : UnitState(unit, std::move(transform)),
      _startLookDirection(startLookDirection),
      _useStartRotation(useStartRotation) {}

// A target takes precedence over the start direction. With neither in use, the unit keeps its
// present rotation.
void IdleState::Update() {
  if (ICombatTarget* target = Target())
    TurnToward(target->Transform()->Position());
  else if (_useStartRotation)
    TurnInDirection(_startLookDirection);
}

ChasingState::ChasingState(IAttributable& unit, engine::Ref<engine::Transform> transform, float stopDistance)
    : UnitState(unit, std::move(transform)), _stopDistance(stopDistance) {}

void ChasingState::Update() {
  ICombatTarget* target = Target();
  if (!target) {
    // Overwrites the last chase point, or the unit would go on walking to where the target was.
    MoveTo(Position());
    SetStage(StateStage::Completed);
    return;
  }
  const glm::vec3 t = target->Transform()->Position();
  // Measured to the target's surface: at distance 3 with radius 0.5 and stop distance 2, 2.5
  // remains and the unit walks on. At distance 2.4 it stops.
  if (glm::distance(Position(), t) - target->Radius() > _stopDistance) {
    MoveTo(t);
    SetStage(StateStage::Running);
  } else {
    MoveTo(Position());
    TurnToward(t);
    SetStage(StateStage::Completed);
  }
}

// Needed when the state is left in mid-chase, with the target's position still set as destination.
void ChasingState::Exit() { MoveTo(Position()); }

AttackState::AttackState(IAttributable& unit)
    : _unit(&unit),
      _combatTargetAttribute(unit.GetAttribute<VariablesTag, CombatTargetAttribute>()),
      _deviceAttribute(unit.GetAttribute<VariablesTag, DeviceAttribute>()) {}

// The subscriptions hold a pointer to this state, so they must end with it even if Exit was not
// called.
AttackState::~AttackState() { Unsubscribe(); }

void AttackState::Enter(IStateMachine& stateMachine) {
  BaseState::Enter(stateMachine);
  // Clears a subscription left by an earlier Enter, so the handler isn't registered twice.
  Unsubscribe();
  if (!_combatTargetAttribute || !_combatTargetAttribute->Value()) {
    SetStage(StateStage::Completed);
    return;
  }
  if (Device* device = _deviceAttribute ? _deviceAttribute->Value().Get() : nullptr) {
    _subscribedDevice = device;
    // Subscribing comes before the request, so an attack that ends while the request is being
    // added is still noticed.
    device->OnAttributeRemoved().Subscribe(this, &AttackState::HandleAttributeRemoved);
    _unit->AddAttribute<EffectsTag, UseEffectAttribute>();
  } else {
    _subscribedUnit = true;
    _unit->OnAttributeRemoved().Subscribe(this, &AttackState::HandleAttributeRemoved);
    _unit->AddAttribute<EffectsTag, AttackEffectAttribute>();
  }
}

void AttackState::HandleAttributeRemoved(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  // The event reports other removed attributes too; only the end of an attack matters here.
  if (!IsAttackEnd(tag, attribute)) return;
  // The recovery request follows the path that Enter took, not the device held now.
  if (_subscribedDevice)
    _unit->AddAttribute<EffectsTag, RefreshEffectAttribute>();
  else
    _unit->AddAttribute<EffectsTag, ReloadEffectAttribute>();
  SetStage(StateStage::Completed);
}

void AttackState::Exit() { Unsubscribe(); }

// Can be called repeatedly: both records are cleared, so a second call finds nothing to leave.
void AttackState::Unsubscribe() {
  if (Device* device = _subscribedDevice.Get())
    device->OnAttributeRemoved().Unsubscribe(this, &AttackState::HandleAttributeRemoved);
  _subscribedDevice.Reset();
  if (_subscribedUnit) _unit->OnAttributeRemoved().Unsubscribe(this, &AttackState::HandleAttributeRemoved);
  _subscribedUnit = false;
}

}  // namespace game::ai

// Each state names its direct base. AttackState derives from BaseState because it neither walks
// nor turns the unit.
DESCRIBE(game::ai::UnitState, game::ai::BaseState);
DESCRIBE(game::ai::PatrollingState, game::ai::UnitState);
DESCRIBE(game::ai::IdleState, game::ai::UnitState);
DESCRIBE(game::ai::ChasingState, game::ai::UnitState);
DESCRIBE(game::ai::AttackState, game::ai::BaseState);
