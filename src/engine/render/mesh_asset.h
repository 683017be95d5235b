#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/asset.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

/// One primitive of a composed mesh, placed in the mesh's own space. Sizes as MeshFilter's, in metres.
struct MeshPart : public Described {
  DESCRIBED(MeshPart);

 public:
  PrimitiveShape shape = PrimitiveShape::Box;
  glm::vec3 size{1, 1, 1};
  float radius = 0.1f;
  int segments = 0;
  glm::vec3 position{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};
};

/// A mesh that content names by id: a few primitives put together into one mesh, so that a filter or an attribute
/// can hold a shape such as a helmet or a character's body by its content id. Built once, on first use.
class MeshAsset final : public Asset {
  DESCRIBED(MeshAsset);

 public:
  const std::shared_ptr<const Mesh>& GetMesh() const;

  std::vector<MeshPart> _parts;

 private:
  mutable std::shared_ptr<const Mesh> _mesh;
};

/// The mesh of one primitive shape, as a MeshFilter builds it.
Mesh BuildPrimitive(PrimitiveShape shape, glm::vec3 size, float radius, int segments);

}  // namespace engine
