/*
 * Moves an object along its points in order, wrapping from the last to the first.
 */
#include "presentation/lighting/path_follower.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/scene/transform.h"

DESCRIBE(game::PathFollower, engine::Component, EDITOR_FIELD(_points), EDITOR_FIELD(_speed));

namespace game {

void PathFollower::Start() {
  if (!_points.empty()) GetTransform().SetPosition(_points[0]);
  _next = 1;
}

void PathFollower::Tick() {
  if (_points.size() < 2) return;
  engine::Transform& t = GetTransform();
  float step = _speed * engine::Engine::Current().time.DeltaTime();
  glm::vec3 p = t.Position();
  // A long step may pass several points.
  for (size_t guard = 0; step > 0 && guard < _points.size(); ++guard) {
    const glm::vec3 to = _points[_next % _points.size()] - p;
    const float d = glm::length(to);
    if (d > step) {
      // Here d exceeds a positive step, so neither the division nor the rotation meets a zero
      // vector.
      p += to / d * step;
      t.SetRotation(engine::LookRotation(to));
      break;
    }
    // Lands on the point and spends the rest on the next leg: a step of 3 with 1 to go leaves 2.
    // Coinciding points use up no step, so the guard ends the loop.
    p += to;
    step -= d;
    _next = (_next + 1) % _points.size();
  }
  t.SetPosition(p);
}

}  // namespace game
