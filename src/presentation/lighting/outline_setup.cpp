/*
 * Builds the outline shells once, at Start: each mesh found gets a child object with the same
 * shape and layer, drawn with the outline material. Later changes to the source's shape do not
 * reach its shell.
 */
#include "presentation/lighting/outline_setup.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

DESCRIBE(game::OutlineSetup, engine::Component, EDITOR_FIELD(_outlineMaterial));

namespace game {

void OutlineSetup::Start() {
  if (!_outlineMaterial) return;
  std::vector<engine::MeshRenderer*> renderers;
  // The list is complete before the first shell is made, so shells are not outlined in their turn.
  GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>(renderers, true);
  for (engine::MeshRenderer* renderer : renderers) {
    auto* filter = renderer->GetComponent<engine::MeshFilter>();
    if (!filter) continue;
    engine::SceneObject& source = renderer->GetSceneObject();
    // A child of its source, so it moves along with it.
    engine::SceneObject& shell = engine::Engine::Current().world().CreateObject("Outline", &source);
    shell.SetLayer(source.Layer());
    auto& copy = shell.AddComponent<engine::MeshFilter>();
    copy._segments = filter->_segments;
    copy.SetShape(filter->_shape, filter->_size, filter->_radius);
    auto& look = shell.AddComponent<engine::MeshRenderer>();
    look.SetMaterial(_outlineMaterial.Get());
    look.SetShadows(false, false);
  }
}

}  // namespace game
