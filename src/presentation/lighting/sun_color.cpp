#include "presentation/lighting/sun_color.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"

DESCRIBE(game::SunColor, engine::Component, FIELD(_light), FIELD(_environment), EDITOR_FIELD(_sunIntensity),
         EDITOR_FIELD(_dayColour), EDITOR_FIELD(_eveningColour));

namespace game {

namespace {
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
}  // namespace

SunLook SunLookAt(float a, float sunIntensity, glm::vec4 dayColour, glm::vec4 eveningColour) {
  const float i = std::pow(Clamp01(a + 0.9f), 5.0f);
  // Evening light from the horizon to a little above it; below the horizon it turns back as the sun sinks.
  const float below = a <= 0 ? std::pow(1 - std::min(-a, 1.0f), 5.0f) : 0.0f;
  float above = 0;
  if (a >= 0) {
    const float s = Clamp01((1 - std::min(a, 1.0f)) / 0.9f);
    above = std::pow(s * s * (3 - 2 * s), 5.0f);
  }
  return {i * (sunIntensity - 0.1f) + 0.1f, 2.5f - 1.5f * i,
          dayColour + (eveningColour - dayColour) * Clamp01(below + above)};
}

void SunColor::Tick() {
  if (!_light) _light = engine::Ref<engine::Light>(GetComponent<engine::Light>());
  engine::Light* light = _light.Get();
  // Without a light there is nothing to colour; the component waits for one.
  if (!light) return;
  const SunLook look = SunLookAt(-light->Direction().y, _sunIntensity, _dayColour, _eveningColour);
  light->_intensity = look.intensity;
  light->_color = glm::vec3(look.color);
  if (engine::Environment* env = _environment.Get()) env->_ambientIntensity = look.ambientIntensity;
}

}  // namespace game
