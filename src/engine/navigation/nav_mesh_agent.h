#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/describe.h"
#include "engine/scene/component.h"

namespace engine {

class NavMesh;

/// Walks its object over the engine's navigation mesh: to a destination along the shortest path at its speed, or by
/// offsets it is given, never leaving the surface. Its object's position is the agent's feet.
class NavMeshAgent final : public Component {
  DESCRIBED(NavMeshAgent);

 public:
  float Speed() const { return _speed; }
  void SetSpeed(float metresPerSecond) { _speed = metresPerSecond; }
  /// The movement of the last frame, m/s.
  glm::vec3 Velocity() const { return _velocity; }
  bool IsStopped() const { return _isStopped; }
  /// A stopped agent keeps its path but does not walk it.
  void SetStopped(bool stopped) { _isStopped = stopped; }
  /// Plans a path; false, with no path, when the destination cannot be reached from here or there is no mesh.
  bool SetDestination(glm::vec3 destination);
  glm::vec3 Destination() const { return _destination; }
  bool HasPath() const { return _next < _corners.size(); }
  void ResetPath();
  /// What is left of the path, m; 0 without one.
  float RemainingDistance() const;
  /// Moves by the offset over the surface, stopping at walls.
  void Move(glm::vec3 offset);
  /// Jumps to the nearest mesh point of `position`, dropping the path; false when no mesh is near.
  bool Warp(glm::vec3 position);
  bool IsOnNavMesh() const;

 protected:
  void Tick() override;

 private:
  NavMesh& Mesh() const;
  void Face(glm::vec3 direction, float deltaTime);

  float _speed = 3.5f;          // m/s
  float _angularSpeed = 540;    // turning while walking a path, degrees per second
  float _stoppingDistance = 0;  // the path ends this far from the destination, m
  bool _updateRotation = true;  // turn to face the way it walks a path
  bool _isStopped = false;
  glm::vec3 _destination{0};
  glm::vec3 _velocity{0};
  std::vector<glm::vec3> _corners;
  size_t _next = 0;
};

}  // namespace engine
