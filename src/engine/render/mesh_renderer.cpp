/*
 * Layers one renderer's overrides over its material's properties.
 */
#include "engine/render/mesh_renderer.h"

DESCRIBE(engine::MeshRenderer, engine::Component, FIELD(_material), FIELD(_overrides), FIELD(_castShadows),
         FIELD(_receiveShadows), GETTER("MaterialId", MaterialId));

namespace engine {

MaterialProperties MeshRenderer::EffectiveProperties() const {
  MaterialProperties all = _material ? _material->AllProperties() : MaterialProperties();
  // Applied last to a local copy, so overrides win and the shared material stays unchanged.
  all.Override(_overrides);
  return all;
}

}  // namespace engine
