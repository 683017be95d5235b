#pragma once
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws its object's MeshFilter with a material. Its own properties override the material's for this renderer
/// alone, so many objects can share one material and still differ in colour.
class MeshRenderer final : public Component {
  DESCRIBED(MeshRenderer);

 public:
  Material* GetMaterial() const { return _material.Get(); }
  void SetMaterial(Material* material) { _material = Ref<Material>(material); }
  /// The material's content id; empty for none or one made in code.
  std::string MaterialId() const { return _material ? _material->Id() : std::string(); }

  /// This renderer's overrides ("color" overrides the base colour).
  MaterialProperties& Overrides() { return _overrides; }
  const MaterialProperties& Overrides() const { return _overrides; }
  void SetColor(glm::vec4 color) { _overrides.SetColor("color", color); }
  /// The material's properties with this renderer's overrides on top.
  MaterialProperties EffectiveProperties() const;

  bool CastsShadows() const { return _castShadows; }
  bool ReceivesShadows() const { return _receiveShadows; }
  void SetShadows(bool cast, bool receive) {
    _castShadows = cast;
    _receiveShadows = receive;
  }

 private:
  Ref<Material> _material;
  MaterialProperties _overrides;
  bool _castShadows = true;
  bool _receiveShadows = true;
};

}  // namespace engine
