#pragma once
#include <memory>

#include "engine/render/mesh_renderer.h"
#include "framework/attributes/attribute_handler.h"
#include "framework/attributes/engine_attributes.h"

namespace game {

class CharacterAttribute;
class CharactersManager;

/// Dresses a unit as the character its CharacterAttribute (under CharactersTag) names: at each enabling and at each
/// new id, the character's attributes are copied onto the unit's attributes of the same tag and exact class (the
/// unit gains none), and the unit's mesh and material under CharactersTag are kept on its renderer. Our renderers
/// draw the mesh filter beside them, so the mesh goes there.
class CharacterAttributeHandler final : public AttributeHandler {
  DESCRIBED(CharacterAttributeHandler);

 public:
  void Construct(CharactersManager& charactersManager) { _charactersManager = &charactersManager; }
  /// Applies the current character; an empty or unknown id changes nothing.
  void Initialize();

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void OnCharacterAttributeChangedHandler(IAttribute& attribute);
  void OnMeshChangedHandler(IAttribute& attribute);
  void OnMaterialChangedHandler(IAttribute& attribute);

  engine::Ref<engine::MeshRenderer> _meshRenderer;
  CharactersManager* _charactersManager = nullptr;
  std::shared_ptr<CharacterAttribute> _characterAttribute;
  // What the mesh and material handlers were subscribed to, so that they leave those very attributes.
  std::shared_ptr<MeshAttribute> _meshAttribute;
  std::shared_ptr<MaterialAttribute> _materialAttribute;
};

}  // namespace game
