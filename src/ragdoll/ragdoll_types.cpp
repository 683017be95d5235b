/*
 * Registers the ragdoll settings and marker components with the engine, and holds the vector
 * helpers that tolerate zero length and the line projector, which leaves x and z alone until it is
 * initialised.
 */
#include "ragdoll/ragdoll_types.h"

DESCRIBE(game::PD_Settings, engine::Described, FIELD(_pdName), FIELD(PForce), FIELD(DForce),
         NAMESPACE("Implementations.Ragdoll"));
DESCRIBE(game::BoneLimitSettings, engine::Described, FIELD(BoneName), FIELD(MinBlendWeight),
         NAMESPACE("Implementations.Ragdoll"));
DESCRIBE(game::SkipBone, engine::Component, NAMESPACE("Implementations.Ragdoll"));
DESCRIBE(game::BoneAttachment, engine::Component, NAMESPACE("Implementations.Ragdoll"));

namespace game {

glm::vec3 SafeNormalize(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : glm::vec3(0);
}

glm::vec3 FlatNormalize(glm::vec3 v) { return SafeNormalize({v.x, 0, v.z}); }

void LineProjector::Initialize(glm::vec3 originPosition, glm::vec3 targetPosition) {
  _initialOriginPosition = originPosition;
  glm::vec3 d = SafeNormalize(targetPosition - originPosition);
  d.y = 0;  // left unnormalised: a line drawn between different heights is shorter than 1
  // Two points almost straight above each other leave no horizontal direction, so the line falls
  // back to +z; a zero direction would collapse every projection onto the origin's x and z.
  _initialLineDirection = glm::length(d) < 0.01f ? glm::vec3(0, 0, 1) : d;
  _isInitialized = true;
}

// With origin (1, 0, 0) and direction (0, 0, 1), the point (3, 2, 5) gives s = 5 and lands on (1,
// 2, 5).
glm::vec3 LineProjector::ProjectPosition(glm::vec3 p) const {
  if (!_isInitialized) return p;
  const glm::vec3 o = _initialOriginPosition;
  const glm::vec3 d = _initialLineDirection;
  const float s = (p.x - o.x) * d.x + (p.z - o.z) * d.z;
  return {o.x + d.x * s, p.y, o.z + d.z * s};
}

glm::vec3 LineProjector::ProjectPositionWithGroundOffset(glm::vec3 position, float groundY, float groundOffset) const {
  glm::vec3 p = ProjectPosition(position);
  p.y = groundY + groundOffset;
  return p;
}

}  // namespace game
