#pragma once
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace game {

/// Outlines the meshes of its object and those below it with `_outlineMaterial`, a material of the lit shader with
/// the OUTLINE keyword that draws only inside faces: when it starts, each mesh gets a shell, a copy of its shape
/// pushed out along its normals, that shows as a rim around it. The shells cast no shadows.
class OutlineSetup final : public engine::Component {
  DESCRIBED(OutlineSetup);

 private:
  void Start() override;

  engine::Ref<engine::Material> _outlineMaterial;
};

}  // namespace game
