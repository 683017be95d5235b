#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Triangles in local space, built in code. Lengths in metres. For each triangle (a, b, c), cross(b - a, c - a)
/// points out of the shape: counter-clockwise seen from outside in a right-handed sense; the renderer accounts for
/// the world being left-handed.
struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // unit length, one per position
  std::vector<glm::vec2> uvs;      // one per position
  std::vector<uint32_t> indices;   // three per triangle

  size_t TriangleCount() const { return indices.size() / 3; }
  /// Smallest and largest corner of the positions.
  std::pair<glm::vec3, glm::vec3> Bounds() const;
};

/// Primitive shapes. Each is centred on the origin with its long axis on Y unless said otherwise.
namespace primitives {
/// A box of the given full size.
Mesh Box(glm::vec3 size);
/// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side).
Mesh RoundedBox(glm::vec3 size, float radius, int segments = 3);
Mesh Sphere(float radius, int segments = 24, int rings = 16);
/// `height` is the full height, caps included.
Mesh Capsule(float radius, float height, int segments = 20, int rings = 8);
Mesh Cylinder(float radius, float height, int segments = 24);
/// The base at -height / 2, the tip at +height / 2.
Mesh Cone(float radius, float height, int segments = 24);
/// A flat square in the XZ plane facing +Y.
Mesh Plane(glm::vec2 size, int divisions = 1);
/// A flat square in the XY plane facing -Z (towards a camera that looks along +Z).
Mesh Quad(glm::vec2 size);
}  // namespace primitives

}  // namespace engine
