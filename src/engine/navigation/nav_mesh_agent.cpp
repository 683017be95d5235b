/*
 * Plans a walk as a list of corners and moves its object along them a little each frame.
 * SetDestination fills the list and points `_next` at the corner to walk to; Tick spends the
 * frame's distance on the corners and lets the mesh correct the result before it reaches the
 * transform. A path exists while `_next` is below the number of corners, so clearing the list and
 * walking past its end both finish it.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/transform.h"

namespace engine {

NavMesh& NavMeshAgent::Mesh() const { return Engine::Current().Local<Navigation>().mesh; }

bool NavMeshAgent::SetDestination(glm::vec3 destination) {
  _destination = destination;
  _corners = Mesh().FindPath(GetTransform().Position(), destination);
  _next = _corners.empty() ? 0 : 1;  // the first corner is where the agent stands
  return HasPath();
}

void NavMeshAgent::ResetPath() {
  _corners.clear();
  _next = 0;
}

// Adds the straight line to the next corner and the legs after it: 3 m to the corner and a 4 m leg
// give 7. The stopping distance is not taken off.
float NavMeshAgent::RemainingDistance() const {
  if (!HasPath()) return 0;
  float distance = glm::length(_corners[_next] - GetTransform().Position());
  for (size_t i = _next + 1; i < _corners.size(); ++i) distance += glm::length(_corners[i] - _corners[i - 1]);
  return distance;
}

void NavMeshAgent::Move(glm::vec3 offset) {
  Transform& transform = GetTransform();
  transform.SetPosition(Mesh().MoveAlongSurface(transform.Position(), transform.Position() + offset));
}

bool NavMeshAgent::Warp(glm::vec3 position) {
  const auto onMesh = Mesh().SamplePosition(position, 2);
  if (!onMesh) return false;
  GetTransform().SetPosition(*onMesh);
  ResetPath();
  _velocity = glm::vec3(0);
  return true;
}

bool NavMeshAgent::IsOnNavMesh() const { return Mesh().IsOnMesh(GetTransform().Position()); }

void NavMeshAgent::Tick() {
  const float deltaTime = Engine::Current().time.DeltaTime();
  Transform& transform = GetTransform();
  const glm::vec3 before = transform.Position();
  if (HasPath() && !_isStopped && deltaTime > 0) {
    float step = _speed * deltaTime;
    glm::vec3 position = before;
    // Walk corner to corner; the last one ends `_stoppingDistance` short.
    while (step > 0 && HasPath()) {
      glm::vec3 target = _corners[_next];
      const bool last = _next + 1 == _corners.size();
      glm::vec3 toTarget = target - position;
      float distance = glm::length(toTarget);
      // With the last corner 1 m away, a stopping distance of 0.3 and a step of 0.5, the agent
      // walks 0.5 now and 0.2 in the next frame, ending 0.3 short.
      if (last) distance = std::max(0.0f, distance - _stoppingDistance);
      if (distance <= step) {
        // An agent already within the stopping distance has 0 to go: the corner is used up without
        // moving, and a zero-length direction is never divided.
        if (distance > 0) position += toTarget / glm::length(toTarget) * distance;
        step -= distance;
        ++_next;
        continue;
      }
      position += toTarget / glm::length(toTarget) * step;
      step = 0;
    }
    // The slide starts from the old position, so the whole frame's move is held to the surface,
    // not just its end.
    transform.SetPosition(Mesh().MoveAlongSurface(before, position));
    if (_updateRotation) Face(transform.Position() - before, deltaTime);
    if (!HasPath()) ResetPath();
  }
  _velocity = deltaTime > 0 ? (transform.Position() - before) / deltaTime : glm::vec3(0);
}

void NavMeshAgent::Face(glm::vec3 direction, float deltaTime) {
  direction.y = 0;
  if (glm::length(direction) < 1e-4f) return;
  Transform& transform = GetTransform();
  const glm::quat wanted = LookRotation(glm::normalize(direction));
  const glm::quat current = transform.Rotation();
  const float angle = glm::degrees(glm::angle(glm::inverse(current) * wanted));
  const float turn = _angularSpeed * deltaTime;
  // At 540 degrees per second a frame of 1/60 s allows 9 degrees, so a 90 degree turn covers a
  // tenth of the way.
  transform.SetRotation(angle <= turn ? wanted : glm::slerp(current, wanted, turn / angle));
}

}  // namespace engine

DESCRIBE(engine::NavMeshAgent, engine::Component, EDITOR_FIELD(_speed), EDITOR_FIELD(_angularSpeed),
         EDITOR_FIELD(_stoppingDistance), EDITOR_FIELD(_updateRotation), GETTER("HasPath", HasPath),
         GETTER("Destination", Destination), GETTER("IsStopped", IsStopped));
