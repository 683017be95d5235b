/*
 * Turns each change of a projectile's position attribute into a sweep and raises an event when it
 * meets something. Arm waits for the end of the frame, records the launch point and only then
 * subscribes to the position. HandleValueChanges sweeps from the oldest kept position to the new
 * one, and the derived classes decide whether a ray or a sphere is cast. Disable drops the
 * subscription and the kept positions, so the next flight starts afresh.
 */
#include "match/projectiles/projectile_collision_detector.h"

#include <climits>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "units/characteristics/characteristics.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

namespace game {
namespace {

// A vector shorter than 0.00001 gives zero, as normalizing a zero vector would divide by zero.
glm::vec3 NormalizedOrZero(glm::vec3 v) { return glm::length(v) < 1e-05f ? glm::vec3(0) : glm::normalize(v); }

/// Points kept for a speed in m/s: 15 at 1, 4 at 10, 1 from 20 up.
size_t BufferSizeFor(float speed) {
  // Written as a negation so that NaN ends here too.
  if (!(speed > 0)) return 1;
  // At 2 m/s, 15 - 10.5 * 0.301 is 11.84, so 12 points are kept.
  const double n = std::nearbyint(15.0 - 10.5 * std::log10(static_cast<double>(speed)));
  // An infinite speed gives minus infinity, which must not be cast to int; INT_MIN leads to 1
  // point below.
  const int points = std::isfinite(n) ? static_cast<int>(n) : INT_MIN;
  return points > 1 ? static_cast<size_t>(points) : 1;
}

}  // namespace

void ProjectileCollisionDetector::Awake() {
  _movementSpeedAttribute = _attributable->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
  _movePositionAttribute = _attributable->GetAttribute<VariablesTag, MovePositionAttribute>();
}

void ProjectileCollisionDetector::Enable() {
  _armingSource = std::make_shared<engine::CancelSource>();
  Arm(_armingSource->Token());
}

void ProjectileCollisionDetector::Disable() {
  if (_armingSource) _armingSource->Cancel();
  _movePositionAttribute->OnValueChanged.Unsubscribe(this, &ProjectileCollisionDetector::HandleValueChanges);
  // Positions left from this flight would make the first sweep of the next one reach back to it.
  _positionsBuffer.clear();
  _passOverGroup = 0;
}

engine::Async<> ProjectileCollisionDetector::Arm(engine::CancelToken token) {
  co_await engine::EndOfFrame(token);
  // Read once, so a later change of speed does not resize the buffer during the flight.
  _bufferSize = BufferSizeFor(_movementSpeedAttribute->Value());
  _previousPosition = _transform->Position();
  _positionsBuffer.push_back(_previousPosition);
  _movePositionAttribute->OnValueChanged.Subscribe(this, &ProjectileCollisionDetector::HandleValueChanges);
}

void ProjectileCollisionDetector::HandleValueChanges(glm::vec3 position) {
  // With room for 4 points, the fourth step sweeps from the launch point p0 to p4 and the fifth
  // from p1 to p5. With room for 1, each sweep covers just the latest step.
  const glm::vec3 oldest = _positionsBuffer.empty() ? _previousPosition : _positionsBuffer.front();
  _debugPosition = oldest;
  // Taken from the latest step alone, even when the sweep spans several. Without movement it is
  // zero and the sweep is not lengthened.
  const glm::vec3 dir = NormalizedOrZero(position - _previousPosition);
  const glm::vec3 start = oldest - dir * _bulletRadius;
  const glm::vec3 end = position + dir * _bulletRadius;
  engine::RaycastHit hit;
  if (DetectCollision(start, end, hit, _triggerInteraction)) OnCollisionDetected.Raise(hit);
  _previousPosition = position;
  // The oldest point leaves before the new one enters, so the buffer never outgrows its size.
  if (_positionsBuffer.size() >= _bufferSize) _positionsBuffer.erase(_positionsBuffer.begin());
  _positionsBuffer.push_back(position);
}

bool ProjectileRaycastCollisionDetector::DetectCollision(glm::vec3 start, glm::vec3 end, engine::RaycastHit& hitInfo,
                                                         engine::TriggerInteraction triggerInteraction) {
  const glm::vec3 d = end - start;
  auto hit =
      engine::Engine::Current().physics().Raycast(start, NormalizedOrZero(d), std::min(glm::length(d), _maxDistance),
                                                  _detectionMask, triggerInteraction, _passOverGroup);
  if (!hit) return false;
  hitInfo = *hit;
  return true;
}

bool ProjectileSpherecastCollisionDetector::DetectCollision(glm::vec3 start, glm::vec3 end, engine::RaycastHit& hitInfo,
                                                            engine::TriggerInteraction triggerInteraction) {
  // The offset adds to the tested length: with 2 m, a 1 m sweep casts over 3 m, and _maxDistance
  // caps that sum.
  const glm::vec3 origin = start - NormalizedOrZero(end - start) * _startPosOffset;
  const glm::vec3 d = end - origin;
  auto hit = engine::Engine::Current().physics().SphereCast(origin, _bulletRadius, NormalizedOrZero(d),
                                                            std::min(glm::length(d), _maxDistance), _detectionMask,
                                                            triggerInteraction, _passOverGroup);
  if (!hit) return false;
  hitInfo = *hit;
  return true;
}

}  // namespace game

DESCRIBE(game::ProjectileCollisionDetector, engine::Component, EDITOR_FIELD(_attributable), EDITOR_FIELD(_transform),
         EDITOR_FIELD(_maxDistance), EDITOR_FIELD(_bulletRadius), EDITOR_FIELD(_triggerInteraction),
         EDITOR_FIELD(_detectionMask), NAMESPACE("Implementations.Projectiles"));
DESCRIBE(game::ProjectileRaycastCollisionDetector, game::ProjectileCollisionDetector,
         NAMESPACE("Implementations.Projectiles"));
DESCRIBE(game::ProjectileSpherecastCollisionDetector, game::ProjectileCollisionDetector, EDITOR_FIELD(_startPosOffset),
         NAMESPACE("Implementations.Projectiles"));
