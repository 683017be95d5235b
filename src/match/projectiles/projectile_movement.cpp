/*
 * Flies projectiles by writing their position and direction attributes; the handlers here copy the
 * position to the transform and take the speed from the direction's length. Enable waits a frame
 * and calls BeginFlight, where each mover prepares its path and starts an update loop that runs
 * once a frame. One loop integrates a velocity, with or without gravity, and also serves the
 * ballistic mover, while the arc mover follows a curve over time. A flight ends by adding a death
 * attribute, and disabling cancels the loop.
 */
#include "match/projectiles/projectile_movement.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/utilities/ballistic_trajectory.h"
#include "match/projectiles/projectile_collision_detector.h"
#include "units/characteristics/characteristics.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

namespace game {
namespace {

float DeltaTime() { return engine::Engine::Current().time.DeltaTime(); }

glm::vec3 NormalizedOrZero(glm::vec3 v) { return glm::length(v) < 1e-05f ? glm::vec3(0) : glm::normalize(v); }

}  // namespace

// Enable dereferences the direction and position attributes without a test, so the projectile must
// carry them by the time it wakes.
void ProjectileMover::Awake() {
  IAttributable& projectile = *_attributable;
  _movementSpeedAttribute = projectile.GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
  _moveDirectionAttribute = projectile.GetAttribute<VariablesTag, MoveDirectionAttribute>();
  _movePositionAttribute = projectile.GetAttribute<VariablesTag, MovePositionAttribute>();
  _startPositionAttribute = projectile.GetAttribute<VariablesTag, StartPositionAttribute>();
  _endPositionAttribute = projectile.GetAttribute<VariablesTag, EndPositionAttribute>();
}

void ProjectileMover::Enable() {
  _cancellationSource = std::make_shared<engine::CancelSource>();
  // The listeners are attached before the flight starts, so its first writes already reach the
  // transform and the speed.
  _attributable->OnAttributeAdded().Subscribe(this, &ProjectileMover::HandleAttributeAdding);
  _moveDirectionAttribute->OnValueChanged.Subscribe(this, &ProjectileMover::HandleDirectionChanges);
  _movePositionAttribute->OnValueChanged.Subscribe(this, &ProjectileMover::HandlePositionChanges);
  InitiateMovement(_cancellationSource->Token());
}

void ProjectileMover::Disable() {
  _cancellationSource->Cancel();
  _attributable->OnAttributeAdded().Unsubscribe(this, &ProjectileMover::HandleAttributeAdding);
  _moveDirectionAttribute->OnValueChanged.Unsubscribe(this, &ProjectileMover::HandleDirectionChanges);
  _movePositionAttribute->OnValueChanged.Unsubscribe(this, &ProjectileMover::HandlePositionChanges);
}

engine::Async<> ProjectileMover::InitiateMovement(engine::CancelToken token) {
  // This wait takes no token, which is why cancellation is checked by hand after it.
  co_await engine::NextFrame();
  // A projectile that went back to the pool within its first frame (a pool warm-up) does not fly.
  if (token.IsCancelled()) co_return;
  // The first step's facing, and the push of a hit it makes, are measured from the launch point.
  _previousPosition = _transform->Position();
  BeginFlight(token);
}

void ProjectileMover::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  // Only raises a flag: the update loops read it between steps, so a death in the middle of a step
  // lets that step finish.
  if (dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<DeathAttribute*>(attribute.get())) _isDead = true;
}

// The loops rely on this running inside SetValue, since they read the transform right after
// writing the attribute.
void ProjectileMover::HandlePositionChanges(glm::vec3 position) { _transform->SetPosition(position); }

void ProjectileMover::HandleDirectionChanges(glm::vec3 direction) { _speed = glm::length(direction); }

void ProjectileMover::AddDeath() { _attributable->AddAttribute<EffectsTag, DeathAttribute>(); }

void ProjectileMovementController::Disable() {
  // The object is reused: a kept _isDead would end the next flight at once, and a kept
  // _totalDistance would shorten it.
  _isDead = false;
  _totalDistance = 0;
  _speed = 0;
  ProjectileMover::Disable();
}

void ProjectileMovementController::BeginFlight(engine::CancelToken token) {
  // The launch supplies only a direction; from here on the attribute holds a velocity. A direction
  // of (0, 0, 2) at 30 m/s becomes (0, 0, 30).
  _moveDirectionAttribute->SetValue(NormalizedOrZero(_moveDirectionAttribute->Value()) *
                                    _movementSpeedAttribute->Value());
  UpdateCycle(token);
}

engine::Async<> ProjectileMovementController::UpdateCycle(engine::CancelToken token) {
  const bool falls = _useGravity || AlwaysFalls();
  // Measures the path flown, not the distance from the launch point. At 30 m/s and 0.02 s a frame
  // each step adds 0.6 m, so a limit of 2 m is passed by the fourth step.
  while (_totalDistance < _maxDistance) {
    if (_isDead) co_return;
    if (token.IsCancelled()) co_return;
    const float dt = DeltaTime();
    const glm::vec3 p = _transform->Position();
    // Velocity changes before the move, so gravity already counts in this step: from rest, with a
    // pull of 10 and 0.02 s, the speed becomes 0.2 m/s and the drop 0.004 m.
    if (falls)
      _moveDirectionAttribute->SetValue(_moveDirectionAttribute->Value() +
                                        engine::Engine::Current().physics().Gravity() * dt);
    _movePositionAttribute->SetValue(p + _moveDirectionAttribute->Value() * dt);
    const glm::vec3 d = _transform->Position() - _previousPosition;
    // A step shorter than about 0.00001 m has no usable direction, so the old rotation stays
    // unless the mover always falls.
    if (AlwaysFalls() || glm::dot(d, d) >= 9.9999994e-11f) _transform->SetRotation(engine::LookRotation(d));
    _previousPosition = _transform->Position();
    _totalDistance += _speed * dt;
    co_await engine::NextFrame(token);
  }
  // Reached when the distance is used up. The test avoids a second death if the last step already
  // brought one.
  if (!_isDead) AddDeath();
}

void ProjectileBallisticMovementController::BeginFlight(engine::CancelToken token) {
  glm::vec3 low(0), high(0);
  // The solver takes the downward pull as a positive number, while the engine's gravity points
  // down with a negative y.
  const float gravity = -engine::Engine::Current().physics().Gravity().y;
  const int solutions =
      BallisticTrajectory::SolveBallisticArc(_startPositionAttribute->Value(), _movementSpeedAttribute->Value(),
                                             _endPositionAttribute->Value(), gravity, low, high);
  // No arc reaches the end point at this speed, so the projectile dies without its update loop
  // starting.
  if (solutions == 0) {
    engine::Log::Error("Unable launch projectile with specified characteristics.");
    AddDeath();
    return;
  }
  // The solution is already a full velocity and is not multiplied by the speed as in the base
  // mover. With a single solution the low arc is used whatever the priority.
  _moveDirectionAttribute->SetValue(solutions == 2 && _anglePriority == AnglePriority::High ? high : low);
  UpdateCycle(token);
}

// The peak is added to the straight line between both heights: from 0 to 2 with a peak of 3,
// halfway gives 1 + 3 = 4.
float ProjectileArcMovementController::GetVerticalPosition(float startY, float endY, float peakHeight, float t) {
  return startY + (endY - startY) * glm::clamp(t, 0.0f, 1.0f) + std::sin(t * 3.1415927f) * peakHeight;
}

void ProjectileArcMovementController::Enable() {
  ProjectileMover::Enable();
  // The detector is optional; without one, the arc ends on arrival or by a death added elsewhere.
  if (_collisionDetector.Get())
    _collisionDetector->OnCollisionDetected.Subscribe(this, &ProjectileArcMovementController::HandleCollision);
}

void ProjectileArcMovementController::Disable() {
  _isCollided = false;
  _isDead = false;
  ProjectileMover::Disable();
  if (_collisionDetector.Get())
    _collisionDetector->OnCollisionDetected.Unsubscribe(this, &ProjectileArcMovementController::HandleCollision);
}

// Only noted here; UpdateCycle turns it into a death after its next wait.
void ProjectileArcMovementController::HandleCollision(engine::RaycastHit) { _isCollided = true; }

void ProjectileArcMovementController::BeginFlight(engine::CancelToken token) {
  const glm::vec3 span = _endPositionAttribute->Value() - _startPositionAttribute->Value();
  // Only the horizontal distance counts: a span of (6, 5, 8) at 5 m/s is 10 m and takes 2 s,
  // whatever the height.
  _timeToTarget = glm::length(glm::vec2(span.x, span.z)) / _movementSpeedAttribute->Value();
  _timeElapsed = 0;
  UpdateCycle(token);
}

engine::Async<> ProjectileArcMovementController::UpdateCycle(engine::CancelToken token) {
  for (;;) {
    if (token.IsCancelled()) co_return;
    _timeElapsed += DeltaTime();
    // No horizontal distance or no speed gives no usable duration: the flight ends at the end point in one step.
    const bool timed = std::isfinite(_timeToTarget) && _timeToTarget > 0;
    const float t = timed ? _timeElapsed / _timeToTarget : 1.0f;
    const float u = glm::clamp(t, 0.0f, 1.0f);
    const glm::vec3 s = _startPositionAttribute->Value();
    const glm::vec3 e = _endPositionAttribute->Value();
    // The horizontal part moves evenly along the line, while the height follows the sine curve.
    _movePositionAttribute->SetValue(
        {s.x + (e.x - s.x) * u, GetVerticalPosition(s.y, e.y, _height, t), s.z + (e.z - s.z) * u});
    const glm::vec3 d = _transform->Position() - _previousPosition;
    // Here the attribute holds the displacement of this frame, not a velocity as in the other
    // movers.
    _moveDirectionAttribute->SetValue(d);
    _transform->SetRotation(engine::LookRotation(d));
    _previousPosition = _transform->Position();
    co_await engine::NextFrame(token);
    if (_isDead) co_return;
    // Checked after the wait, so the last position stands for a frame before the death. A death
    // from elsewhere has already returned above, so none is added twice.
    if (_isCollided || t >= 1) {
      AddDeath();
      co_return;
    }
  }
}

}  // namespace game

DESCRIBE(game::ProjectileMover, engine::Component, EDITOR_FIELD(_attributable), EDITOR_FIELD(_transform),
         NAMESPACE("Implementations.Projectiles"));
DESCRIBE(game::ProjectileMovementController, game::ProjectileMover, EDITOR_FIELD(_maxDistance),
         EDITOR_FIELD(_useGravity), NAMESPACE("Implementations.Projectiles"));
DESCRIBE(game::ProjectileBallisticMovementController, game::ProjectileMovementController, EDITOR_FIELD(_anglePriority),
         NAMESPACE("Implementations.Projectiles"));
DESCRIBE(game::ProjectileArcMovementController, game::ProjectileMover, EDITOR_FIELD(_collisionDetector),
         EDITOR_FIELD(_height), NAMESPACE("Implementations.Projectiles"));
