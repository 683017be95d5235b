#include "engine/render/mesh_filter.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/mesh_asset.h"

DESCRIBE(engine::MeshFilter, engine::Component, FIELD(_shape), FIELD(_size), FIELD(_radius), FIELD(_segments),
         FIELD(_asset), GETTER("MeshKey", MeshKey));

namespace engine {

namespace {

constexpr int kRoundSegments = 24;  // around a round primitive whose content names none
constexpr int kEdgeSegments = 3;    // around a rounded box's edges when content names none
constexpr int kFewestSegments = 6;  // around the coarsest round primitive

bool IsRound(PrimitiveShape shape) {
  return shape == PrimitiveShape::Sphere || shape == PrimitiveShape::Capsule || shape == PrimitiveShape::Cylinder ||
         shape == PrimitiveShape::Cone;
}

}  // namespace

/// What a detail level builds: the shape itself, or a coarser one, and its segments (0 for the shape's default).
struct MeshFilter::Form {
  PrimitiveShape shape;
  int segments;
};

MeshFilter::Form MeshFilter::FormAt(int level) const {
  if (level == 0) return {_shape, _segments};
  if (IsRound(_shape)) {
    const int full = _segments > 0 ? _segments : kRoundSegments;
    return {_shape, std::max(kFewestSegments, full >> level)};
  }
  // A rounded box: its edges in one segment, then no rounding at all.
  const int full = _segments > 0 ? _segments : kEdgeSegments;
  if (level == 1 && full > 1) return {PrimitiveShape::RoundedBox, 1};
  return {PrimitiveShape::Box, 0};
}

float MeshFilter::OutlineError(int level) const {
  const Form form = FormAt(level);
  if (IsRound(_shape)) {
    // The chord's gap to the circle it cuts, for a circle of the shape's radius.
    const int n = form.segments > 0 ? form.segments : kRoundSegments;
    return _size.x * 0.5f * (1 - std::cos(glm::pi<float>() / static_cast<float>(n)));
  }
  // A rounded box's edges are quarter circles of the (clamped) rounding radius.
  const float r = std::clamp(_radius, 0.0f, std::min({_size.x, _size.y, _size.z}) * 0.5f);
  if (form.shape == PrimitiveShape::Box) return r * (std::sqrt(2.0f) - 1);
  const int n = form.segments > 0 ? form.segments : kEdgeSegments;
  return r * (1 - std::cos(glm::quarter_pi<float>() / static_cast<float>(n)));
}

Mesh BuildPrimitive(PrimitiveShape shape, glm::vec3 size, float radius, int segments) {
  namespace p = primitives;
  const int round = segments > 0 ? segments : kRoundSegments;
  switch (shape) {
    case PrimitiveShape::Box:
      return p::Box(size);
    case PrimitiveShape::RoundedBox:
      return p::RoundedBox(size, radius, segments > 0 ? segments : kEdgeSegments);
    case PrimitiveShape::Sphere:
      return p::Sphere(size.x * 0.5f, round, std::max(4, round * 2 / 3));
    case PrimitiveShape::Capsule:
      return p::Capsule(size.x * 0.5f, size.y, round, std::max(4, round / 2));
    case PrimitiveShape::Cylinder:
      return p::Cylinder(size.x * 0.5f, size.y, round);
    case PrimitiveShape::Cone:
      return p::Cone(size.x * 0.5f, size.y, round);
    case PrimitiveShape::Plane:
      return p::Plane({size.x, size.z}, std::max(1, segments));
    case PrimitiveShape::Quad:
      return p::Quad({size.x, size.y});
  }
  return p::Box(size);
}

const Mesh& MeshFilter::GetMesh(int level) const {
  level = std::clamp(level, 0, DetailLevels() - 1);
  std::shared_ptr<const Mesh>& mesh = _mesh[level];
  if (!mesh) {
    if (const MeshAsset* asset = _asset.Get())
      mesh = asset->GetMesh();
    else {
      const Form form = FormAt(level);
      mesh = std::make_shared<const Mesh>(BuildPrimitive(form.shape, _size, _radius, form.segments));
    }
  }
  return *mesh;
}

int MeshFilter::DetailLevels() const {
  // Meshes from assets and code keep their one form; so do shapes without segments.
  if (_asset.Get() || _madeInCode) return 1;
  if (_shape == PrimitiveShape::RoundedBox) {
    if (OutlineError(0) <= 0) return 1;  // not rounded: a box already
    return FormAt(1).shape == PrimitiveShape::Box ? 2 : 3;
  }
  if (!IsRound(_shape)) return 1;
  int levels = 1;
  auto around = [](const Form& f) { return f.segments > 0 ? f.segments : kRoundSegments; };
  while (levels < kMostDetailLevels && around(FormAt(levels)) < around(FormAt(levels - 1))) ++levels;
  return levels;
}

int MeshFilter::DetailLevelFor(float pixelsPerMetre, float tolerance) const {
  for (int level = DetailLevels() - 1; level > 0; --level)
    if (OutlineError(level) * pixelsPerMetre <= tolerance) return level;
  return 0;
}

void MeshFilter::Forget() {
  for (auto& mesh : _mesh) mesh.reset();
  for (auto& key : _key) key.clear();
  _madeInCode = false;
}

void MeshFilter::SetMeshAsset(MeshAsset* asset) {
  _asset = Ref<MeshAsset>(asset);
  Forget();
}

void MeshFilter::SetMesh(std::shared_ptr<const Mesh> mesh) {
  // A mesh made in code is its own: a serial number, unlike an address, is never reused.
  static std::atomic<uint64_t> serial{0};
  _asset = Ref<MeshAsset>();
  Forget();
  _mesh[0] = std::move(mesh);
  _madeInCode = true;
  _key[0] = fmt::format("mesh {}", ++serial);
}

void MeshFilter::SetShape(PrimitiveShape shape, glm::vec3 size, float radius) {
  _asset = Ref<MeshAsset>();
  _shape = shape;
  _size = size;
  _radius = radius;
  Forget();
}

const std::string& MeshFilter::MeshKeyAt(int level) const {
  level = std::clamp(level, 0, DetailLevels() - 1);
  std::string& key = _key[level];
  if (key.empty() && _asset.Get())
    key = "asset " + _asset.Get()->Id();
  else if (key.empty()) {  // a coarser level's key is that of its shape with its segments named
    const Form form = FormAt(level);
    key = fmt::format("{} {} {} {} {} {}", static_cast<int>(form.shape), _size.x, _size.y, _size.z, _radius,
                      form.segments);
  }
  return key;
}

}  // namespace engine
