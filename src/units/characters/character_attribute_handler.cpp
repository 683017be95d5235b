/*
 * Copies a character definition's attributes onto a unit and passes mesh and material changes on
 * to its renderer. Enabling finds the unit's attributes, subscribes to them and applies the
 * current character; a later change of id applies the new one the same way. Construct must have
 * supplied the manager before a unit with a character attribute is enabled, because Initialize
 * uses it unchecked.
 */
#include "units/characters/character_attribute_handler.h"

#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "units/characters/characters.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

void CharacterAttributeHandler::Enable() {
  AttributeHandler::Enable();
  // Found once and kept across disabling, unlike the mesh and material attributes, which are
  // looked up at each enabling.
  if (!_characterAttribute) _characterAttribute = Target().GetAttribute<CharactersTag, CharacterAttribute>();
  if (!_characterAttribute) return;
  _meshAttribute = Target().GetAttribute<CharactersTag, MeshAttribute>();
  _materialAttribute = Target().GetAttribute<CharactersTag, MaterialAttribute>();
  // Subscribed before Initialize, so that changes made by its copying can reach the renderer.
  if (_meshAttribute) _meshAttribute->OnChanged.Subscribe(this, &CharacterAttributeHandler::OnMeshChangedHandler);
  if (_materialAttribute)
    _materialAttribute->OnChanged.Subscribe(this, &CharacterAttributeHandler::OnMaterialChangedHandler);
  Initialize();
  // Subscribed after the first pass, so nothing that pass writes to the character attribute can
  // start Initialize again from within.
  _characterAttribute->OnChanged.Subscribe(this, &CharacterAttributeHandler::OnCharacterAttributeChangedHandler);
}

void CharacterAttributeHandler::Disable() {
  AttributeHandler::Disable();
  // Mirrors the early return in Enable: without a character attribute nothing was subscribed.
  if (!_characterAttribute) return;
  _characterAttribute->OnChanged.Unsubscribe(this, &CharacterAttributeHandler::OnCharacterAttributeChangedHandler);
  if (_meshAttribute) _meshAttribute->OnChanged.Unsubscribe(this, &CharacterAttributeHandler::OnMeshChangedHandler);
  if (_materialAttribute)
    _materialAttribute->OnChanged.Unsubscribe(this, &CharacterAttributeHandler::OnMaterialChangedHandler);
  _meshAttribute.reset();
  _materialAttribute.reset();
}

void CharacterAttributeHandler::Initialize() {
  if (!_characterAttribute) return;
  CharacterData* data = _charactersManager->GetCharacterData(_characterAttribute->Value());
  if (!data) return;
  for (const auto& [tag, list] : data->Attributes())
    for (const auto& attribute : list) {
      if (!attribute) continue;
      // The unit's own object takes over the value and the definition is only read through a const
      // pointer, so several units can wear one character. An attribute the unit lacks is skipped.
      if (auto held = Target().GetAttribute<ITag, IAttribute>(tag, attribute)) held->SetInstance(attribute.get());
    }
}

void CharacterAttributeHandler::OnCharacterAttributeChangedHandler(IAttribute&) { Initialize(); }

void CharacterAttributeHandler::OnMeshChangedHandler(IAttribute& attribute) {
  auto* mesh = dynamic_cast<MeshAttribute*>(&attribute);
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (!mesh || !renderer) return;
  // The filter is sought on the renderer's own scene object; if there is none, the new mesh is not
  // shown.
  if (auto* filter = renderer->GetSceneObject().GetComponent<engine::MeshFilter>())
    filter->SetMeshAsset(mesh->Value().Get());
}

void CharacterAttributeHandler::OnMaterialChangedHandler(IAttribute& attribute) {
  auto* material = dynamic_cast<MaterialAttribute*>(&attribute);
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (material && renderer) renderer->SetMaterial(material->Value().Get());
}

}  // namespace game

DESCRIBE(game::CharacterAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_meshRenderer), INJECT(Construct),
         NAMESPACE("Implementations.Characters"));
