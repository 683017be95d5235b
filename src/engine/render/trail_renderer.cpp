/*
 * Once a frame, expires a trail's old points, follows the object and adds a point if it has moved
 * far enough. Enable and Disable enter the trail in the engine's registry and take it out.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/engine.h"
#include "engine/render/effects_registry.h"
#include "engine/scene/transform.h"

DESCRIBE(engine::TrailRenderer, engine::Component, FIELD(_time), FIELD(_width), FIELD(_endWidth), FIELD(_color),
         FIELD(_endColor), FIELD(_minVertexDistance), FIELD(_maxPoints), FIELD(_emitting), FIELD(_material));

namespace engine {

void TrailRenderer::Enable() {
  _points.reserve(static_cast<size_t>(std::max(_maxPoints, 1)));
  _head = GetTransform().Position();
  EffectsRegistry::Join(Engine::Current().Local<EffectsRegistry>().trails, this);
}

void TrailRenderer::Disable() { EffectsRegistry::Leave(Engine::Current().Local<EffectsRegistry>().trails, this); }

void TrailRenderer::LateTick() {
  const double now = Engine::Current().time.Now();
  // Points are appended in time order, so the expired ones form a prefix.
  size_t expired = 0;
  while (expired < _points.size() && now - _points[expired].born >= _time) ++expired;
  if (expired > 0) _points.erase(_points.begin(), _points.begin() + static_cast<ptrdiff_t>(expired));
  _head = GetTransform().Position();
  if (!_emitting) return;
  // Compared squared: 0.05 gives 0.0025, so a move of 0.03 (0.0009) keeps no point.
  const float min2 = _minVertexDistance * _minVertexDistance;
  if (!_points.empty()) {
    const glm::vec3 d = _head - _points.back().position;
    if (glm::dot(d, d) < min2) return;
  }
  // Making room first keeps the size within what Enable reserved.
  if (static_cast<int>(_points.size()) >= std::max(_maxPoints, 1)) _points.erase(_points.begin());
  _points.push_back({_head, now});
}

}  // namespace engine
