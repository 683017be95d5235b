#pragma once
#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshAsset;

enum class PrimitiveShape { Box, RoundedBox, Sphere, Capsule, Cylinder, Cone, Plane, Quad };

template <>
struct EnumNames<PrimitiveShape> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<PrimitiveShape, const char*> kValues[] = {
      {PrimitiveShape::Box, "Box"},           {PrimitiveShape::RoundedBox, "RoundedBox"},
      {PrimitiveShape::Sphere, "Sphere"},     {PrimitiveShape::Capsule, "Capsule"},
      {PrimitiveShape::Cylinder, "Cylinder"}, {PrimitiveShape::Cone, "Cone"},
      {PrimitiveShape::Plane, "Plane"},       {PrimitiveShape::Quad, "Quad"}};
};

/// The mesh of a scene object: one primitive shape, a mesh asset named in content, or a mesh set in code. Filters that
/// describe the same shape share one copy on the graphics device, so they can be drawn together.
/// Round primitives and rounded boxes also come in coarser detail levels, which the renderer draws for objects that
/// cover few pixels: round shapes with half the segments of the level before (at least six), rounded boxes with their
/// edges in one segment and then square.
class MeshFilter final : public Component {
  DESCRIBED(MeshFilter);

 public:
  static constexpr int kMostDetailLevels = 3;

  /// The mesh at a detail level (0 is the full one, as content describes it), built on first use.
  const Mesh& GetMesh(int level = 0) const;
  /// How many detail levels the mesh has: 1 for all but round primitives and rounded boxes.
  int DetailLevels() const;
  /// The coarsest level whose outline stays within `tolerance` pixels of the true shape's, where a metre of the
  /// mesh's own space covers `pixelsPerMetre` pixels.
  int DetailLevelFor(float pixelsPerMetre, float tolerance) const;
  /// Replaces the primitive with a mesh made in code.
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  void SetShape(PrimitiveShape shape, glm::vec3 size, float radius = 0.1f);
  /// Draws a mesh asset in place of the primitive; none goes back to the primitive.
  void SetMeshAsset(MeshAsset* asset);
  MeshAsset* GetMeshAsset() const { return _asset.Get(); }
  /// Equal for filters whose meshes are equal; changes whenever the mesh does.
  const std::string& MeshKey() const { return MeshKeyAt(0); }
  /// The same for a detail level's mesh.
  const std::string& MeshKeyAt(int level) const;

  // Read from content; change them in code through SetShape, which rebuilds the mesh.
  PrimitiveShape _shape = PrimitiveShape::Box;
  /// Full size in metres. Sphere: x is the diameter. Capsule, cylinder and cone: x the diameter, y the height.
  /// Plane: x by z. Quad: x by y.
  glm::vec3 _size{1, 1, 1};
  /// Rounding of a rounded box's edges, in metres.
  float _radius = 0.1f;
  /// Segments around round shapes; 0 for the shape's default.
  int _segments = 0;
  /// When set, drawn in place of the primitive.
  Ref<MeshAsset> _asset;

 private:
  struct Form;
  Form FormAt(int level) const;
  /// How far a level's outline strays from the true shape's at most, in metres of the mesh's own space.
  float OutlineError(int level) const;
  void Forget();

  mutable std::shared_ptr<const Mesh> _mesh[kMostDetailLevels];
  mutable std::string _key[kMostDetailLevels];
  bool _madeInCode = false;
};

}  // namespace engine
