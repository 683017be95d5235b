#pragma once
#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A mark on a surface: a quad in its object's XY plane, looking along its +Z into the surface, drawn over what is
/// behind it and faded by `Fade` (0 invisible, 1 full). Parented to a moving limb it moves with it. Its material's
/// "_DepthBias" (metres) lifts it towards the viewer, so that marks on one spot do not flicker against each other.
class Decal final : public Component {
  DESCRIBED(Decal);

 public:
  float Fade() const { return _fade; }
  void SetFade(float fade) { _fade = fade < 0 ? 0 : (fade > 1 ? 1 : fade); }
  glm::vec2 Size() const { return _size; }
  glm::vec4 Color() const { return _color; }
  Material* GetMaterial() const { return _material.Get(); }
  void SetMaterial(Material* material) { _material = Ref<Material>(material); }

 private:
  void Enable() override;
  void Disable() override;

  glm::vec2 _size{0.12f, 0.12f};  // metres
  glm::vec4 _color{1, 1, 1, 1};
  float _fade = 1;
  Ref<Material> _material;
};

}  // namespace engine
