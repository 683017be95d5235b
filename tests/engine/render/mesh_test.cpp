/*
 * Checks the primitive mesh builders by geometry alone, without a device. One table of shapes
 * feeds two tests: one looks at each triangle by itself, for its normals, winding and area, and
 * the other at how the triangles of closed shapes join along their edges. A third test has its own
 * table and compares bounding boxes with the requested sizes.
 */
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace {
using engine::Mesh;
namespace prim = engine::primitives;

/// Positions welded to a 0.1 mm grid, so vertices repeated along seams count as one.
using Key = std::tuple<long, long, long>;
// Rounds to the nearest grid step: 0.12341 and 0.12344 both become 1234.
Key Weld(glm::vec3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

// `closed` marks shapes that enclose a volume; the open ones skip the checks on facing outwards
// and on shared edges.
struct Case {
  const char* name;
  Mesh mesh;
  bool closed;
};

// Two entries sit at a limit: a radius of 0.2 uses up the whole 0.4 side, and a capsule 1.0 high
// with radius 0.5 has no straight part left. Zero-area triangles would show up there.
std::vector<Case> Cases() {
  return {{"box", prim::Box({1, 2, 3}), true},
          {"rounded box", prim::RoundedBox({1, 0.6f, 2}, 0.15f), true},
          {"rounded box, radius at half the thinnest side", prim::RoundedBox({1, 0.4f, 1}, 0.2f), true},
          {"sphere", prim::Sphere(0.5f), true},
          {"capsule", prim::Capsule(0.3f, 1.8f), true},
          {"capsule as short as wide", prim::Capsule(0.5f, 1.0f), true},
          {"cylinder", prim::Cylinder(0.5f, 2), true},
          {"cone", prim::Cone(0.5f, 1), true},
          {"plane", prim::Plane({4, 2}, 3), false},
          {"quad", prim::Quad({1, 1}), false}};
}

TEST(Primitives, NormalsAreUnitLengthAndAgreeWithTheWinding) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const Mesh& m = c.mesh;
    ASSERT_GT(m.TriangleCount(), 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    for (const glm::vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      const uint32_t i[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
      // An ASSERT, because the next line reads positions with these indices and must not run past
      // the end.
      for (uint32_t k : i) ASSERT_LT(k, m.positions.size());
      const glm::vec3 a = m.positions[i[0]], b = m.positions[i[1]], cc = m.positions[i[2]];
      // Points out of the side from which a, b, cc run counter-clockwise. Its length is twice the
      // triangle's area, so near zero means a degenerate one.
      const glm::vec3 face = glm::cross(b - a, cc - a);
      ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << t / 3;
      // Every shape here is convex around its origin: faces point away from it, and so do the vertex normals.
      const glm::vec3 centre = (a + b + cc) / 3.0f;
      if (c.closed) EXPECT_GT(glm::dot(face, centre), 0) << "triangle " << t / 3 << " faces inwards";
      for (uint32_t k : i) EXPECT_GT(glm::dot(glm::normalize(face), m.normals[k]), 0.0f) << "triangle " << t / 3;
    }
  }
}

// Neighbours with the same winding run along their common edge in opposite directions: if one has
// a to b, the other has b to a. Edges are compared by welded position, since seam vertices have
// different indices.
TEST(Primitives, ClosedShapesShareEveryEdgeWithOneOppositeTriangle) {
  for (const Case& c : Cases()) {
    if (!c.closed) continue;
    SCOPED_TRACE(c.name);
    const Mesh& m = c.mesh;
    std::map<std::pair<Key, Key>, int> edges;  // directed edge -> count
    for (size_t t = 0; t < m.indices.size(); t += 3)
      for (int e = 0; e < 3; ++e) {
        const Key from = Weld(m.positions[m.indices[t + e]]);
        // The modulo closes the triangle: the edge from corner 2 goes back to corner 0.
        const Key to = Weld(m.positions[m.indices[t + (e + 1) % 3]]);
        ++edges[{from, to}];
      }
    for (const auto& [edge, count] : edges) {
      ASSERT_EQ(count, 1) << "an edge is used twice in one direction";
      ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << "an edge has no opposite: a hole";
    }
  }
}

TEST(Primitives, ShapesHaveTheRequestedSize) {
  auto extent = [](const Mesh& m) {
    auto [lo, hi] = m.Bounds();
    return hi - lo;
  };
  // Round shapes take a radius, so 0.5 gives a width of 1. The capsule's 1.8 is its full height,
  // caps included, and the plane's second size runs along z, the quad's along y.
  const struct {
    const char* name;
    Mesh mesh;
    glm::vec3 size;
  } cases[] = {{"box", prim::Box({1, 2, 3}), {1, 2, 3}},
               {"rounded box", prim::RoundedBox({1, 0.6f, 2}, 0.15f), {1, 0.6f, 2}},
               {"sphere", prim::Sphere(0.5f), {1, 1, 1}},
               {"capsule", prim::Capsule(0.3f, 1.8f), {0.6f, 1.8f, 0.6f}},
               {"cylinder", prim::Cylinder(0.5f, 2), {1, 2, 1}},
               {"cone", prim::Cone(0.5f, 1), {1, 1, 1}},
               {"plane", prim::Plane({4, 2}), {4, 0, 2}},
               {"quad", prim::Quad({3, 1}), {3, 1, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 e = extent(c.mesh);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], c.size[i], 2e-3f) << "axis " << i;
  }
}

}  // namespace
