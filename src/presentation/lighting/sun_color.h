#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Light;
class Environment;
}  // namespace engine

namespace game {

/// The sun's brightness and colour from its height: evening-coloured near the horizon, the day colour high up.
struct SunLook {
  float intensity;         // of the light
  float ambientIntensity;  // of the scene's ambient light
  glm::vec4 color;
};

/// `elevation` is -(light direction . up): 1 shining straight down, 0 along the horizon, -1 straight up.
SunLook SunLookAt(float elevation, float sunIntensity, glm::vec4 dayColour, glm::vec4 eveningColour);

/// Sets its object's light, and the ambient light of `_environment` when given, from the sun's elevation each frame.
class SunColor final : public engine::Component {
  DESCRIBED(SunColor);

 public:
  void Tick() override;

  engine::Ref<engine::Light> _light;  // this object's light when unset
  engine::Ref<engine::Environment> _environment;
  float _sunIntensity = 5;
  glm::vec4 _dayColour{1, 1, 1, 1};
  glm::vec4 _eveningColour{1, 0.6f, 0.35f, 1};
};

}  // namespace game
