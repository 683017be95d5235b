/*
 * Lets scenery react to a moving object through shaders. The object publishes its position and
 * reach as one global vector; the subject, on Awake, gives the renderers at and below it their own
 * materials with the keywords for bending and wind, and tells the bending ones their common pivot
 * and height.
 */
#include "presentation/lighting/shader_interaction.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_globals.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

DESCRIBE(game::ShaderInteractionObject, engine::Component, EDITOR_FIELD(_radius));
DESCRIBE(game::ShaderInteractionSubject, engine::Component, EDITOR_FIELD(_interactType), EDITOR_FIELD(_windInfluence));

namespace game {

void ShaderInteractionObject::LateTick() {
  const glm::vec3 p = GetTransform().Position();
  // There is one such vector, so with several of these objects enabled the last to run in a frame
  // sets it.
  engine::ShaderGlobals::Current().SetVector("_InteractionPosition", {p.x, p.y, p.z, _radius});
}

void ShaderInteractionObject::Disable() {
  // A reach of 0 bends nothing.
  engine::ShaderGlobals::Current().SetVector("_InteractionPosition", glm::vec4(0));
}

ShaderInteractionSubject::~ShaderInteractionSubject() = default;

void ShaderInteractionSubject::Awake() {
  const glm::vec3 origin = GetTransform().Position();
  std::vector<engine::MeshRenderer*> renderers;
  GetSceneObject().GetComponentsInChildren(renderers, true);
  // Starts at 0, so meshes wholly below the pivot do not make it negative. A pivot at y 2 and a
  // highest corner at y 5 give 3.
  float height = 0;  // metres above the pivot
  for (engine::MeshRenderer* renderer : renderers) {
    const engine::Material* shared = renderer->GetMaterial();
    if (!shared) continue;
    if (auto* filter = renderer->GetComponent<engine::MeshFilter>()) {
      auto [lo, hi] = filter->GetMesh().Bounds();
      const glm::mat4 toWorld = renderer->GetTransform().LocalToWorld();
      // The top of the world bounds: the highest corner of the mesh's box.
      for (int c = 0; c < 8; ++c) {
        // The bits of c choose the low or high side of an axis: c = 5 takes high x, low y and high
        // z.
        const glm::vec3 corner{c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z};
        height = std::max(height, glm::vec3(toWorld * glm::vec4(corner, 1)).y - origin.y);
      }
    }
    // A copy, because the shared material may also serve renderers outside this object, which must
    // not get these keywords or this pivot.
    auto own = std::make_unique<engine::Material>();
    own->_color = shared->_color;
    own->_shader = shared->_shader;
    own->_keywords = shared->_keywords;
    own->_properties = shared->_properties;
    auto add = [&](const char* keyword) {
      if (!own->HasKeyword(keyword)) own->_keywords.emplace_back(keyword);
    };
    if (_interactType != InteractType::None) {
      add("_INTERACTABLE");
      if (_interactType == InteractType::Squash) add("_SQUASHING");
      _materialsList.push_back(own.get());
    }
    if (_windInfluence) add("_WIND_INFLUENCE");
    renderer->SetMaterial(own.get());
    // Moving the pointer leaves the material where it is, so the plain pointers given to the
    // renderer and to _materialsList stay valid while _instances holds it.
    _instances.push_back(std::move(own));
  }
  // Waits until the loop is over, since the height is the greatest over all the meshes.
  for (engine::Material* m : _materialsList) m->_properties.SetColor("Pivot", {origin.x, origin.y, origin.z, height});
}

}  // namespace game
