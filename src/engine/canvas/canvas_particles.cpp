#include "engine/canvas/canvas_particles.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect.h"
#include "engine/core/engine.h"

DESCRIBE(engine::CanvasParticles, engine::Graphic, FIELD(_emitter), FIELD(_playOnEnable), FIELD(_gravity), FIELD(_spin),
         FIELD(_aspect));

namespace engine {

void CanvasParticles::Enable() {
  _emitter.Reserve();
  if (_playOnEnable) _emitter.Play();
}

void CanvasParticles::Disable() {
  _emitter.Stop();
  _emitter.Clear();
}

void CanvasParticles::Tick() {
  const Rect* rect = OwnRect();
  const glm::vec2 centre = rect ? rect->LocalRect().Center() : glm::vec2(0);
  // The emitter's forward (+Z) is the canvas's up, so that a cone of spread opens upwards on the screen.
  glm::mat4 origin(1);
  origin[1] = glm::vec4(0, 0, -1, 0);
  origin[2] = glm::vec4(0, 1, 0, 0);
  origin[3] = glm::vec4(centre, 0, 1);
  _emitter.Step(Engine::Current().time.UnscaledDeltaTime(), origin, glm::vec3(0, -_gravity, 0));
}

void CanvasParticles::Populate(DrawContext& c) {
  const AtlasRegion& white = c.system.GetAtlas().White();
  const double now = Engine::Current().time.UnscaledNow();
  for (const Particle& p : _emitter.Particles()) {
    const float half = _emitter.SizeOf(p) * 0.5f;
    // Each flake turns its own way at its own speed, and seems to flutter as its width swings.
    const float turn = (p.tint * 2 - 1) * glm::radians(_spin);
    const float angle = turn * p.age + p.tint * glm::two_pi<float>();
    const float flutter = 0.35f + 0.65f * std::abs(std::cos(static_cast<float>(now) * 6 + p.tint * 20));
    const glm::vec2 x = glm::vec2(std::cos(angle), std::sin(angle)) * half * flutter;
    const glm::vec2 y = glm::vec2(-std::sin(angle), std::cos(angle)) * half * _aspect;
    const glm::vec2 at(p.position);
    const glm::vec2 corners[4] = {at - x - y, at + x - y, at + x + y, at - x + y};
    const glm::vec2 uv[4] = {RegionUv(white, {0, 0}), RegionUv(white, {1, 0}), RegionUv(white, {1, 1}),
                             RegionUv(white, {0, 1})};
    c.Polygon(corners, uv, 4, white.page, _colour * _emitter.ColorOf(p));
  }
}

}  // namespace engine
