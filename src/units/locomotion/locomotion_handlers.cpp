/*
 * Moves a unit through its navigation agent in three ways: along a direction while turning, to a
 * point by path finding, or along a direction without turning. Each handler finds its attributes
 * on the unit in Enable and does its frame work in LateTick. The attributes are the shared state:
 * the point walker writes the move direction that the other two read. The last two handlers also
 * overwrite the value of the movement speed with the current speed, so they take the unit's limit
 * from its maximum.
 */
#include "units/locomotion/locomotion_handlers.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/utilities/transform_extensions.h"
#include "presentation/animation/animations_controller.h"
#include "units/characteristics/characteristics.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/value_attributes.h"

namespace game {

namespace {
float DeltaTime() { return engine::Engine::Current().time.DeltaTime(); }

/// Takes the unit's attribute only while the field is still empty.
template <typename Tag, typename T>
void LookUp(IAttributable& unit, std::shared_ptr<T>& field) {
  // A field that is already filled wins, for example a speed attribute assigned from outside
  // before Enable. T is deduced from the field, so callers name only the tag.
  if (!field) field = unit.GetAttribute<Tag, T>();
}

/// The walk factor dies away at half the unit's speed value per second once no direction is given.
void Decay(float& moveVelocity, float speed) {
  // With a speed of 4 and a frame of 0.1 s the factor loses 0.2, going from 1 to 0.8.
  if (moveVelocity > 0)
    moveVelocity -= 0.5f * speed * DeltaTime();
  else if (moveVelocity < 0)
    moveVelocity = 0;
}
}  // namespace

// --- MoveDirectionAttributeHandler ---

void MoveDirectionAttributeHandler::Enable() {
  AttributeHandler::Enable();
  LookUp<VariablesTag>(Target(), _moveDirectionAttribute);
  LookUp<CharacteristicsTag>(Target(), MovementSpeedAttribute);
  LookUp<CharacteristicsTag>(Target(), _rotationSpeedAttribute);
  LookUp<ParametersTag>(Target(), _rotationOffsetAttribute);
}

void MoveDirectionAttributeHandler::LateTick() {
  if (!IsActive() || !_moveDirectionAttribute) return;
  const float dt = DeltaTime();
  const float speed = MovementSpeedAttribute ? MovementSpeedAttribute->Value() : 0;
  const glm::vec3 dir = _moveDirectionAttribute->Value();
  const float length = glm::length(dir);
  if (length > 0) {
    engine::Transform& transform = _navigationAgent->GetTransform();
    const glm::vec3 offset = _rotationOffsetAttribute ? _rotationOffsetAttribute->Value() : glm::vec3(0);
    // The offset is applied after the look rotation, so it turns about the unit's own axes: (0,
    // 90, 0) makes the target a quarter turn about its up axis away from the direction.
    const glm::quat target = engine::LookRotation(dir) * glm::quat(glm::radians(offset));
    // Share of the remaining turn made this frame: a rotation speed of 5 over 0.02 s gives 0.1.
    // The cap at 1 keeps a long frame from turning past the target, and a missing rotation speed
    // gives 0.
    const float turn = std::min(1.0f, (_rotationSpeedAttribute ? _rotationSpeedAttribute->Value() : 0) * dt);
    transform.SetRotation(TransformExtensions::Lerp(transform.Rotation(), target, turn));
    // On top of the blend, the offset also acts as a turn rate in degrees per second: 90 adds 1.8
    // degrees in a 0.02 s frame.
    if (offset != glm::vec3(0)) transform.SetRotation(transform.Rotation() * glm::quat(glm::radians(offset * dt)));
    _moveVelocity = _smoothingCurve.Evaluate(length);
    // The step follows the unit's facing, not the wanted direction, so the unit walks a curve
    // until it has turned. With the default curve, length 0.5 and speed 4 give 2 m/s, or 0.04 m in
    // 0.02 s.
    _navigationAgent->Move(transform.Forward() * _moveVelocity * speed * dt);
  } else {
    Decay(_moveVelocity, speed);
  }
  if (_animationsController) _animationsController->SetValue(_moveVelocityKey, _moveVelocity);
}

void MoveDirectionAttributeHandler::Deactivate() {
  // LateTick returns early while the handler is inactive, so without this the animator would keep
  // the last walk factor.
  if (_animationsController) _animationsController->SetValue(_moveVelocityKey, 0.0f);
  AttributeHandler::Deactivate();
}

// --- MovePointAttributeHandler ---

void MovePointAttributeHandler::Enable() {
  AttributeHandler::Enable();
  LookUp<VariablesTag>(Target(), _moveDirectionAttribute);
  LookUp<VariablesTag>(Target(), _movePositionAttribute);
  LookUp<CharacteristicsTag>(Target(), _movementSpeedAttribute);
  if (_movePositionAttribute) {
    // Drops a point left from earlier by aiming at where the unit stands. This is done before
    // subscribing, so the write does not call this handler; Move is started once below instead.
    _movePositionAttribute->SetValue(_navigationAgent->GetTransform().Position());
    _movePositionAttribute->OnChanged.Subscribe(this,
                                                &MovePointAttributeHandler::OnMovePositionAttributeChangedHandler);
  }
  Move();
}

void MovePointAttributeHandler::Disable() {
  AttributeHandler::Disable();
  if (_movePositionAttribute)
    _movePositionAttribute->OnChanged.Unsubscribe(this,
                                                  &MovePointAttributeHandler::OnMovePositionAttributeChangedHandler);
}

void MovePointAttributeHandler::OnMovePositionAttributeChangedHandler(IAttribute&) { Move(); }

engine::Async<> MovePointAttributeHandler::Move() {
  if (!_movePositionAttribute) co_return;
  engine::NavMeshAgent& agent = *_navigationAgent;
  // Takes the maximum because LateTick overwrites the value with the measured speed, which is 0
  // for a unit at rest and would leave the agent unable to set off.
  if (_movementSpeedAttribute) agent.SetSpeed(_movementSpeedAttribute->MaxValue());
  glm::vec3 target = _movePositionAttribute->Value();
  const engine::NavMesh& mesh = engine::Engine::Current().Local<engine::Navigation>().mesh;
  // Looks for the nearest walkable point within 3, then 9, then 27 metres, and stops at the first
  // success. If all three fail, the requested point is kept as it is.
  for (float radius = 3; radius <= 27; radius *= 3) {
    if (auto sampled = mesh.SamplePosition(target, radius)) {
      target = *sampled;
      break;
    }
  }
  // Measured to the point found on the mesh, not the one requested. With the default 0.1 m, a unit
  // 0.08 m away counts as arrived and one 0.5 m away sets off.
  if (glm::distance(agent.GetTransform().Position(), target) <= _stopDistance) {
    if (agent.IsOnNavMesh()) {
      agent.SetStopped(true);
      agent.ResetPath();
    }
    co_return;
  }
  if (!agent.IsOnNavMesh())
    co_await engine::WaitUntil([this] { return !IsActive() || _navigationAgent->IsOnNavMesh(); });
  // The wait can end for either reason, so both conditions are checked again before the agent gets
  // a destination.
  if (!IsActive() || !agent.IsOnNavMesh()) co_return;
  // A stop on an earlier arrival must not hold the unit at every later point.
  agent.SetStopped(false);
  agent.SetDestination(target);
  Target().AddAttribute<EffectsTag, MoveEffectAttribute>();
}

void MovePointAttributeHandler::LateTick() {
  const glm::vec3 v = _navigationAgent->Velocity();
  const float s = glm::length(v);
  // Reports what the agent really does, so the speed drops when it brakes or is held up, whatever
  // its limit.
  if (_movementSpeedAttribute) _movementSpeedAttribute->SetValue(s);
  if (_moveDirectionAttribute) _moveDirectionAttribute->SetValue(v);
  if (s <= 0) Target().RemoveAttribute<EffectsTag, MoveEffectAttribute>();
}

void MovePointAttributeHandler::Deactivate() {
  AttributeHandler::Deactivate();
  if (_movementSpeedAttribute) _movementSpeedAttribute->SetValue(0);
}

// --- NavigationMoveDirectionHandler ---

void NavigationMoveDirectionHandler::Enable() {
  AttributeHandler::Enable();
  LookUp<VariablesTag>(Target(), _moveDirectionAttribute);
  LookUp<CharacteristicsTag>(Target(), _movementSpeedAttribute);
}

void NavigationMoveDirectionHandler::LateTick() {
  // Both attributes are required here, whereas the turning handler treats a missing speed as 0.
  if (!IsActive() || !_moveDirectionAttribute || !_movementSpeedAttribute) return;
  const glm::vec3 dir = _moveDirectionAttribute->Value();
  const float m = glm::length(dir);
  float output;
  if (m > 0) {
    _moveVelocity = _smoothingCurve.Evaluate(m);
    // Based on the maximum, because the value is overwritten below and would feed back into the
    // next frame. A maximum of 4 and a factor of 0.5 give 2 m/s.
    const float speed = _moveVelocity * _movementSpeedAttribute->MaxValue();
    // The length has already been used for the walk factor, so only the heading is kept. A length
    // below 1e-5 gives no step, which avoids dividing by almost nothing.
    const glm::vec3 unit = m < 1e-5f ? glm::vec3(0) : dir / m;
    _navigationAgent->Move(unit * speed * DeltaTime());
    // Checked first so that the effect is added once when walking starts, not again on every
    // frame.
    if (!Target().ContainAttribute<EffectsTag, MoveEffectAttribute>())
      Target().AddAttribute<EffectsTag, MoveEffectAttribute>();
    output = speed;
  } else {
    Decay(_moveVelocity, _movementSpeedAttribute->Value());
    if (Target().ContainAttribute<EffectsTag, MoveEffectAttribute>())
      Target().RemoveAttribute<EffectsTag, MoveEffectAttribute>();
    output = _moveVelocity;
  }
  _movementSpeedAttribute->SetValue(output);
}

void NavigationMoveDirectionHandler::Deactivate() {
  AttributeHandler::Deactivate();
  // LateTick writes no speed while inactive, so the last one would otherwise stay on the unit.
  if (_movementSpeedAttribute) _movementSpeedAttribute->SetValue(0);
}

}  // namespace game

DESCRIBE(game::MoveDirectionAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_navigationAgent),
         EDITOR_FIELD(_animationsController), EDITOR_FIELD(_smoothingCurve), EDITOR_FIELD(_moveVelocityKey),
         GETTER("MoveVelocity", MoveVelocity));
DESCRIBE(game::MovePointAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_navigationAgent),
         EDITOR_FIELD(_stopDistance));
DESCRIBE(game::NavigationMoveDirectionHandler, game::AttributeHandler, EDITOR_FIELD(_navigationAgent),
         EDITOR_FIELD(_smoothingCurve));
