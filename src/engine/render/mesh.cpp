#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

std::pair<glm::vec3, glm::vec3> Mesh::Bounds() const {
  if (positions.empty()) return {glm::vec3(0), glm::vec3(0)};
  glm::vec3 lo = positions[0], hi = positions[0];
  for (const glm::vec3& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi};
}

namespace primitives {
namespace {

void AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
}

/// Six faces, each a grid over `coords` (one list per axis, from -half to +half). With a radius the grid points are
/// pulled onto a box shrunk by the radius and pushed out again along their offset, which rounds edges and corners.
Mesh FaceGrid(const std::vector<float> coords[3], glm::vec3 half, float radius) {
  struct Face {
    int axis, u, v;
    float sign;
  };
  // cross(axis u, axis v) is the face normal, so grid triangles face outwards.
  static const Face kFaces[] = {{0, 1, 2, 1}, {0, 2, 1, -1}, {1, 2, 0, 1}, {1, 0, 2, -1}, {2, 0, 1, 1}, {2, 1, 0, -1}};
  const glm::vec3 inner = half - glm::vec3(radius);
  Mesh m;
  for (const Face& f : kFaces) {
    const auto& us = coords[f.u];
    const auto& vs = coords[f.v];
    const auto base = static_cast<uint32_t>(m.positions.size());
    for (size_t j = 0; j < vs.size(); ++j) {
      for (size_t i = 0; i < us.size(); ++i) {
        glm::vec3 p(0);
        p[f.axis] = f.sign * half[f.axis];
        p[f.u] = us[i];
        p[f.v] = vs[j];
        glm::vec3 normal(0);
        normal[f.axis] = f.sign;
        if (radius > 0) {
          const glm::vec3 c = glm::clamp(p, -inner, inner);
          normal = glm::normalize(p - c);
          p = c + normal * radius;
        }
        const glm::vec2 uv((us[i] + half[f.u]) / (2 * half[f.u]), (vs[j] + half[f.v]) / (2 * half[f.v]));
        AddVertex(m, p, normal, uv);
      }
    }
    const auto row = static_cast<uint32_t>(us.size());
    for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
      for (uint32_t i = 0; i + 1 < row; ++i) {
        const uint32_t a = base + j * row + i, b = a + 1, c = a + row + 1, d = a + row;
        m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
      }
    }
  }
  return m;
}

/// One point of a profile turned about the Y axis: its distance from the axis, its height and its normal in the
/// (outwards, up) plane.
struct ProfilePoint {
  float r, y;
  glm::vec2 normal;
};

/// Turns a profile (listed bottom to top) about Y. A point on the axis makes a fan; two equal neighbours are a
/// crease, where the normal changes and no band is made.
Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments) {
  Mesh m;
  const int columns = segments + 1;
  for (size_t k = 0; k < profile.size(); ++k) {
    const ProfilePoint& q = profile[k];
    for (int s = 0; s < columns; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(segments);
      // The first and last column meet exactly, so the seam closes.
      const float a = (s == segments ? 0.0f : t) * glm::two_pi<float>();
      const float sn = std::sin(a), cs = std::cos(a);
      const glm::vec3 n = glm::normalize(glm::vec3(q.normal.x * sn, q.normal.y, q.normal.x * cs));
      AddVertex(m, {q.r * sn, q.y, q.r * cs}, n, {t, static_cast<float>(k) / static_cast<float>(profile.size() - 1)});
    }
  }
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    const ProfilePoint &lo = profile[k], &hi = profile[k + 1];
    if (lo.r == hi.r && lo.y == hi.y) continue;
    for (int s = 0; s < segments; ++s) {
      const auto a = static_cast<uint32_t>(k * columns + s), b = a + 1;
      const auto c = static_cast<uint32_t>((k + 1) * columns + s + 1), d = c - 1;
      if (lo.r > 0) m.indices.insert(m.indices.end(), {a, b, c});
      if (hi.r > 0) m.indices.insert(m.indices.end(), {a, c, d});
    }
  }
  return m;
}

/// Rings of a half sphere from its rim (angle 0) towards a pole, on a sphere centred at height `centre`.
void AddCap(std::vector<ProfilePoint>& profile, float radius, float centre, int rings, bool top) {
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(top ? i : rings - i) / static_cast<float>(rings);
    const float phi = t * glm::half_pi<float>() * (top ? 1.0f : -1.0f);
    const float r = i == (top ? rings : 0) ? 0.0f : radius * std::cos(phi);
    profile.push_back({r, centre + radius * std::sin(phi), {std::cos(phi), std::sin(phi)}});
  }
}

std::vector<float> Span(float half, float radius, int segments) {
  std::vector<float> out;
  auto add = [&](float v) {
    if (out.empty() || v > out.back() + 1e-6f) out.push_back(v);
  };
  for (int i = 0; i <= segments; ++i) add(-half + radius * static_cast<float>(i) / static_cast<float>(segments));
  for (int i = 0; i <= segments; ++i)
    add(half - radius + radius * static_cast<float>(i) / static_cast<float>(segments));
  return out;
}

}  // namespace

Mesh Box(glm::vec3 size) {
  const glm::vec3 h = size * 0.5f;
  const std::vector<float> coords[3] = {{-h.x, h.x}, {-h.y, h.y}, {-h.z, h.z}};
  return FaceGrid(coords, h, 0);
}

Mesh RoundedBox(glm::vec3 size, float radius, int segments) {
  const glm::vec3 h = size * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  if (radius <= 0) return Box(size);
  segments = std::max(1, segments);
  const std::vector<float> coords[3] = {Span(h.x, radius, segments), Span(h.y, radius, segments),
                                        Span(h.z, radius, segments)};
  return FaceGrid(coords, h, radius);
}

Mesh Sphere(float radius, int segments, int rings) {
  std::vector<ProfilePoint> profile;
  rings = std::max(2, rings);
  for (int i = 0; i <= rings; ++i) {
    const float phi = (static_cast<float>(i) / static_cast<float>(rings) - 0.5f) * glm::pi<float>();
    const float r = (i == 0 || i == rings) ? 0.0f : radius * std::cos(phi);
    profile.push_back({r, radius * std::sin(phi), {std::cos(phi), std::sin(phi)}});
  }
  return Lathe(profile, std::max(3, segments));
}

Mesh Capsule(float radius, float height, int segments, int rings) {
  const float centre = std::max(0.0f, height * 0.5f - radius);
  rings = std::max(1, rings / 2);
  std::vector<ProfilePoint> profile;
  AddCap(profile, radius, -centre, rings, false);
  AddCap(profile, radius, centre, rings, true);
  return Lathe(profile, std::max(3, segments));
}

Mesh Cylinder(float radius, float height, int segments) {
  const float h = height * 0.5f;
  return Lathe({{0, -h, {0, -1}},
                {radius, -h, {0, -1}},
                {radius, -h, {1, 0}},
                {radius, h, {1, 0}},
                {radius, h, {0, 1}},
                {0, h, {0, 1}}},
               std::max(3, segments));
}

Mesh Cone(float radius, float height, int segments) {
  const float h = height * 0.5f;
  const glm::vec2 side = glm::normalize(glm::vec2(height, radius));
  return Lathe({{0, -h, {0, -1}}, {radius, -h, {0, -1}}, {radius, -h, side}, {0, h, side}}, std::max(3, segments));
}

Mesh Plane(glm::vec2 size, int divisions) {
  divisions = std::max(1, divisions);
  Mesh m;
  const auto n = static_cast<uint32_t>(divisions + 1);
  for (uint32_t j = 0; j < n; ++j) {
    for (uint32_t i = 0; i < n; ++i) {
      const glm::vec2 t(static_cast<float>(i) / static_cast<float>(divisions),
                        static_cast<float>(j) / static_cast<float>(divisions));
      AddVertex(m, {(t.x - 0.5f) * size.x, 0, (t.y - 0.5f) * size.y}, {0, 1, 0}, t);
    }
  }
  for (uint32_t j = 0; j + 1 < n; ++j) {
    for (uint32_t i = 0; i + 1 < n; ++i) {
      // Steps along +Z then +X: cross(Z, X) is +Y.
      const uint32_t a = j * n + i, b = a + n, c = b + 1, d = a + 1;
      m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
    }
  }
  return m;
}

Mesh Quad(glm::vec2 size) {
  Mesh m;
  const glm::vec2 h = size * 0.5f;
  AddVertex(m, {-h.x, -h.y, 0}, {0, 0, -1}, {0, 0});
  AddVertex(m, {h.x, -h.y, 0}, {0, 0, -1}, {1, 0});
  AddVertex(m, {h.x, h.y, 0}, {0, 0, -1}, {1, 1});
  AddVertex(m, {-h.x, h.y, 0}, {0, 0, -1}, {0, 1});
  // Up then right: cross(Y, X) is -Z.
  m.indices = {0, 3, 2, 0, 2, 1};
  return m;
}

}  // namespace primitives
}  // namespace engine
