#include "engine/render/mesh_filter.h"

#include <atomic>

#include "engine/render/mesh_asset.h"

DESCRIBE(engine::MeshFilter, engine::Component, FIELD(_shape), FIELD(_size), FIELD(_radius), FIELD(_segments),
         FIELD(_asset), GETTER("MeshKey", MeshKey));

namespace engine {

Mesh BuildPrimitive(PrimitiveShape shape, glm::vec3 size, float radius, int segments) {
  namespace p = primitives;
  const int round = segments > 0 ? segments : 24;
  switch (shape) {
    case PrimitiveShape::Box:
      return p::Box(size);
    case PrimitiveShape::RoundedBox:
      return p::RoundedBox(size, radius, segments > 0 ? segments : 3);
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

const Mesh& MeshFilter::GetMesh() const {
  if (!_mesh) {
    if (const MeshAsset* asset = _asset.Get())
      _mesh = asset->GetMesh();
    else
      _mesh = std::make_shared<const Mesh>(BuildPrimitive(_shape, _size, _radius, _segments));
  }
  return *_mesh;
}

void MeshFilter::SetMeshAsset(MeshAsset* asset) {
  _asset = Ref<MeshAsset>(asset);
  _mesh.reset();
  _key.clear();
}

void MeshFilter::SetMesh(std::shared_ptr<const Mesh> mesh) {
  // A mesh made in code is its own: a serial number, unlike an address, is never reused.
  static std::atomic<uint64_t> serial{0};
  _asset = Ref<MeshAsset>();
  _mesh = std::move(mesh);
  _key = fmt::format("mesh {}", ++serial);
}

void MeshFilter::SetShape(PrimitiveShape shape, glm::vec3 size, float radius) {
  _asset = Ref<MeshAsset>();
  _shape = shape;
  _size = size;
  _radius = radius;
  _mesh.reset();
  _key.clear();
}

const std::string& MeshFilter::MeshKey() const {
  if (_key.empty() && _asset.Get())
    _key = "asset " + _asset.Get()->Id();
  else if (_key.empty())
    _key = fmt::format("{} {} {} {} {} {}", static_cast<int>(_shape), _size.x, _size.y, _size.z, _radius, _segments);
  return _key;
}

}  // namespace engine
