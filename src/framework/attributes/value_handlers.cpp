/*
 * Copies values from attributes into engine components: text into a label, a material into a mesh
 * renderer, a mesh into a mesh filter. The four handlers share one pattern: Enable runs the base
 * class and then the Initialize template, which finds the attributes and subscribes a change
 * handler, and Disable takes that same handler off again. A change arrives through the attribute's
 * OnValueChanged event and is written straight to the component found at enabling. When there is
 * no component to write to, the change is dropped without an error.
 */
#include "framework/attributes/value_handlers.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace game {

void StringAttributeHandler::Enable() {
  AttributeHandler::Enable();
  Initialize<StringAttribute>();
}

void StringAttributeHandler::Disable() {
  AttributeHandler::Disable();
  // The pointer is null when no lookup has succeeded, and then nothing was subscribed. It is not
  // cleared here, so the next enable reuses the same attribute and only subscribes again.
  if (_stringAttribute)
    _stringAttribute->OnValueChanged.Unsubscribe(this, &StringAttributeHandler::OnStringAttributeChanged);
}

void StringAttributeHandler::OnStringAttributeChanged(std::optional<std::string> value) {
  // An absent value is shown as empty text, so the label does not keep its former text.
  if (engine::Label* text = _text.Get()) text->SetText(value.value_or(""));
}

void MaterialAttributeHandler::Enable() {
  AttributeHandler::Enable();
  // Only the material attribute is subscribed to. The renderer is read from its attribute once per
  // enable, so a renderer replaced in between is used from the next enable on.
  Initialize<RendererAttribute, MaterialAttribute>();
}

void MaterialAttributeHandler::Disable() {
  AttributeHandler::Disable();
  if (_materialAttribute)
    _materialAttribute->OnValueChanged.Unsubscribe(this, &MaterialAttributeHandler::HandleMaterialAttributeChanged);
}

void MaterialAttributeHandler::HandleMaterialAttributeChanged(engine::Ref<engine::Material> material) {
  engine::MeshRenderer* renderer = _renderer.Get();
  if (!renderer) return;
  // The index is checked at a change, not at enabling, and only once there is a renderer: index 1
  // goes unnoticed until the first new material arrives.
  if (_materialIndex != 0)
    throw std::out_of_range(fmt::format("{}: material slot {} is outside the renderer's one slot",
                                        GetSceneObject().Name(), _materialIndex));
  renderer->SetMaterial(material.Get());
}

void MeshAttributeHandler::Enable() {
  AttributeHandler::Enable();
  Initialize<MeshFilterAttribute, MeshAttribute>();
}

void MeshAttributeHandler::Disable() {
  AttributeHandler::Disable();
  if (_meshAttribute)
    _meshAttribute->OnValueChanged.Unsubscribe(this, &MeshAttributeHandler::HandleMeshAttributeChanged);
}

void MeshAttributeHandler::HandleMeshAttributeChanged(engine::Ref<engine::MeshAsset> mesh) {
  if (engine::MeshFilter* filter = _meshFilter.Get()) filter->SetMeshAsset(mesh.Get());
}

void SkinnedMeshAttributeHandler::Enable() {
  AttributeHandler::Enable();
  Initialize<SkinnedMeshRendererAttribute, MeshAttribute>();
}

void SkinnedMeshAttributeHandler::Disable() {
  AttributeHandler::Disable();
  if (_meshAttribute)
    _meshAttribute->OnValueChanged.Unsubscribe(this, &SkinnedMeshAttributeHandler::HandleMeshAttributeChanged);
}

engine::Ref<engine::MeshFilter> SkinnedMeshAttributeHandler::SkinnedFilterOf(
    const engine::Ref<engine::MeshRenderer>& renderer) {
  engine::MeshRenderer* held = renderer.Get();
  // An empty result makes HandleMeshAttributeChanged skip its write, so a missing renderer is
  // tolerated while a missing filter is not.
  if (!held) return {};
  auto* filter = held->GetSceneObject().GetComponent<engine::MeshFilter>();
  if (!filter)
    throw std::invalid_argument(
        fmt::format("{}: the skinned renderer has no mesh filter to draw", held->GetSceneObject().Name()));
  return engine::Ref<engine::MeshFilter>(filter);
}

void SkinnedMeshAttributeHandler::HandleMeshAttributeChanged(engine::Ref<engine::MeshAsset> mesh) {
  // Despite its name, the field holds the mesh filter that SkinnedFilterOf found, not the
  // renderer.
  if (engine::MeshFilter* filter = _skinnedMeshRenderer.Get()) filter->SetMeshAsset(mesh.Get());
}

}  // namespace game

DESCRIBE(game::StringAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_text), EDITOR_FIELD(_tag),
         NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::MaterialAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_tag), EDITOR_FIELD(_materialIndex),
         NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::MeshAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_tag),
         NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::SkinnedMeshAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_tag),
         NAMESPACE("Implementations.Fundamentals"));
