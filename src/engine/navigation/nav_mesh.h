#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class World;

/// How the walkable surface is found: the walker's size and what it can step over, in metres and degrees.
struct NavMeshSettings {
  float cellSize = 0.2f;      // horizontal voxel, m
  float cellHeight = 0.1f;    // vertical voxel, m
  float agentHeight = 1.8f;   // m
  float agentRadius = 0.35f;  // kept clear of walls, m
  float agentClimb = 0.4f;    // highest step, m
  float maxSlope = 45;        // degrees
  int layerMask = ~0;         // layers whose colliders make up the ground and the obstacles
};

/// The walkable surface of a world, built once from its static colliders (those without a body, and not triggers):
/// boxes exactly, spheres and capsules as their bounding boxes. Queries work in world space.
class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// Replaces any earlier mesh; false, with no mesh, when the colliders give no walkable surface.
  bool Build(World& world, const NavMeshSettings& settings);
  bool IsBuilt() const;
  void Clear();

  /// The nearest point of the mesh within `maxDistance` of `position`, over all areas.
  std::optional<glm::vec3> SamplePosition(glm::vec3 position, float maxDistance) const;
  /// The corners of the shortest walk from `start` to `end`, both first moved onto the mesh; empty when no walk
  /// joins them. The last corner is the reachable point nearest `end`.
  std::vector<glm::vec3> FindPath(glm::vec3 start, glm::vec3 end) const;
  /// Slides from `start` towards `end` over the surface, stopping at walls; the result lies on the mesh.
  glm::vec3 MoveAlongSurface(glm::vec3 start, glm::vec3 end) const;
  /// Whether a point of the mesh lies within a step of `position`.
  bool IsOnMesh(glm::vec3 position) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  NavMeshSettings _settings;
};

/// The navigation of one engine: one mesh, shared by every agent.
struct Navigation {
  NavMesh mesh;
};

}  // namespace engine
