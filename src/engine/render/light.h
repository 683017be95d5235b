#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

/// The sun: light from one direction, its object's +Z, with soft shadows. The first enabled one lights the scene.
class Light final : public Component {
  DESCRIBED(Light);

 public:
  glm::vec3 Direction() const;

  glm::vec3 _color{1, 0.96f, 0.9f};
  float _intensity = 1;
  bool _shadows = true;
  float _shadowStrength = 0.75f;  // 0: no darkening, 1: shadowed parts get ambient light only
  float _shadowDistance = 30;     // metres from the camera that shadows reach
  float _shadowBias = 0.002f;     // depth offset against self-shadowing, in shadow-map depth units
};

/// The scene's sky, ambient light and fog. Without one the renderer uses these defaults.
class Environment final : public Component {
  DESCRIBED(Environment);

 public:
  glm::vec3 _skyTop{0.30f, 0.58f, 0.96f};
  glm::vec3 _skyHorizon{0.80f, 0.91f, 1.0f};
  glm::vec3 _skyBottom{0.76f, 0.87f, 0.97f};  // near the fog colour, so the far ground melts into it
  /// Ambient light from above and from below, blended by the surface's facing.
  glm::vec3 _ambientSky{0.42f, 0.48f, 0.60f};
  glm::vec3 _ambientGround{0.30f, 0.28f, 0.26f};
  float _ambientIntensity = 1;  // scales both ambient colours
  bool _fog = true;
  glm::vec3 _fogColor{0.80f, 0.91f, 1.0f};
  float _fogStart = 12;  // metres from the camera
  float _fogEnd = 70;    // metres; fully fogged beyond
};

}  // namespace engine
