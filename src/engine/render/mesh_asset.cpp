/*
 * Builds one mesh from a list of placed primitives on the first GetMesh and returns that same mesh
 * afterwards, without looking at the parts again.
 */
#include "engine/render/mesh_asset.h"

DESCRIBE(engine::MeshPart, engine::Described, FIELD(shape), FIELD(size), FIELD(radius), FIELD(segments),
         FIELD(position), FIELD(rotation));
DESCRIBE(engine::MeshAsset, engine::Asset, FIELD(_parts));

namespace engine {

const std::shared_ptr<const Mesh>& MeshAsset::GetMesh() const {
  if (_mesh) return _mesh;
  Mesh whole;
  for (const MeshPart& part : _parts) {
    const Mesh piece = BuildPrimitive(part.shape, part.size, part.radius, part.segments);
    // Shifts the piece's indices past the vertices already there: after a 24-vertex box, index 0
    // becomes 24.
    const auto base = static_cast<uint32_t>(whole.positions.size());
    // Unit length keeps the turn from scaling positions and normals.
    const glm::quat turn = glm::normalize(part.rotation);
    for (size_t i = 0; i < piece.positions.size(); ++i) {
      whole.positions.push_back(part.position + turn * piece.positions[i]);
      whole.normals.push_back(turn * piece.normals[i]);
      whole.uvs.push_back(piece.uvs[i]);
    }
    for (uint32_t index : piece.indices) whole.indices.push_back(base + index);
  }
  _mesh = std::make_shared<const Mesh>(std::move(whole));
  return _mesh;
}

}  // namespace engine
