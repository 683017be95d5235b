/*
 * Turns an object toward the weighted mean of its sources' positions. Enable and Disable tie
 * Evaluate to the engine's constrain event; each run reads the positions afresh and writes only
 * the rotation.
 */
#include "engine/animation/look_at_constraint.h"

#include <algorithm>

#include "engine/core/engine.h"

DESCRIBE(engine::ConstraintSource, engine::Described, FIELD(_transform), FIELD(_weight));
DESCRIBE(engine::LookAtConstraint, engine::Component, FIELD(_sources), FIELD(_weight), FIELD(_up),
         FIELD(_rotationOffset), FIELD(_active));

namespace engine {

void LookAtConstraint::AddSource(Transform& transform, float weight) {
  ConstraintSource s;
  s._transform = &transform;
  s._weight = weight;
  _sources.push_back(std::move(s));
}

// at() throws std::out_of_range for a bad index.
void LookAtConstraint::SetSourceWeight(size_t index, float weight) { _sources.at(index)._weight = weight; }

void LookAtConstraint::Evaluate() {
  const float weight = std::clamp(_weight, 0.0f, 1.0f);
  if (!_active || weight <= 0) return;
  glm::vec3 sum(0);
  float total = 0;
  for (const ConstraintSource& s : _sources) {
    const Transform* t = s._transform.Get();
    // A skipped source adds nothing to the total either, so the rest still average correctly: x =
    // 0 and 10 with weights 1 and 3 give 7.5.
    if (!t || s._weight <= 0) continue;
    sum += t->Position() * s._weight;
    total += s._weight;
  }
  if (total <= 0) return;
  Transform& self = GetTransform();
  const glm::vec3 direction = sum / total - self.Position();
  // Squared length: an aim point within about 1e-6 units gives no usable direction, so the
  // rotation stays.
  if (glm::dot(direction, direction) < 1e-12f) return;
  const glm::quat aimed = LookRotation(direction, _up) * _rotationOffset;
  // Blends from the current rotation, so repeated calls add up: two at weight 0.5 cover 75% of the
  // turn.
  self.SetRotation(weight >= 1 ? aimed : glm::slerp(self.Rotation(), aimed, weight));
}

void LookAtConstraint::Enable() {
  if (!_subscribed) Engine::Current().onConstrain.Subscribe(this, &LookAtConstraint::Evaluate);
  _subscribed = true;
}

void LookAtConstraint::Disable() {
  if (_subscribed) Engine::Current().onConstrain.Unsubscribe(this, &LookAtConstraint::Evaluate);
  _subscribed = false;
}

}  // namespace engine
