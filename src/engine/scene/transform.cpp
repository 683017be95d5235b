/*
 * Stores a pose local to the parent and works out world values by walking up the parent chain on
 * each call. Nothing is cached, so a parent's change shows at once, at a cost that grows with
 * depth. World setters convert into the parent's space before storing. The tree itself is kept by
 * SceneObject.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"

DESCRIBE(engine::Transform, engine::Component);

namespace engine {

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  const float len = glm::length(forward);
  // The negated test also catches a NaN length, which yields the identity.
  if (!(len > 1e-6f)) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = forward / len;
  glm::vec3 r = glm::cross(up, f);
  // With up and forward both +Y, f.y is 1, so +X is crossed with f and r becomes +Z.
  if (glm::dot(r, r) < 1e-12f) {
    // Up and forward are parallel: pick any right-hand axis.
    r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
  }
  r = glm::normalize(r);
  // Already of unit length, as f and r are perpendicular unit vectors.
  const glm::vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

glm::mat4 Transform::LocalToWorld() const {
  // Scale applies first, then rotation, then translation: x = 1 with scale 2 and position 3 lands
  // at 5.
  glm::mat4 local =
      glm::translate(glm::mat4(1), _position) * glm::mat4_cast(_rotation) * glm::scale(glm::mat4(1), _scale);
  const Transform* p = Parent();
  return p ? p->LocalToWorld() * local : local;
}

// Needs a nonzero scale on each axis up the chain, as a flattened matrix has no inverse.
glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const {
  const Transform* p = Parent();
  return p ? p->TransformPoint(_position) : _position;
}

glm::quat Transform::Rotation() const {
  const Transform* p = Parent();
  return p ? glm::normalize(p->Rotation() * _rotation) : _rotation;
}

glm::vec3 Transform::LossyScale() const {
  const Transform* p = Parent();
  // A plain product per axis; it leaves out the skew that a rotated child gets under an unevenly
  // scaled parent.
  return p ? p->LossyScale() * _scale : _scale;
}

void Transform::SetPosition(glm::vec3 p) {
  const Transform* parent = Parent();
  _position = parent ? parent->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(glm::quat r) {
  const Transform* parent = Parent();
  // Solves parent * local = r: with the parent turned 30 degrees about Y and r at 90, 60 is
  // stored.
  _rotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * r : r);
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const { return glm::vec3(WorldToLocal() * glm::vec4(p, 1)); }

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
  const glm::vec3 d = target - Position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (glm::dot(d, d) > 1e-12f) SetRotation(LookRotation(d, up));
}

Transform* Transform::Parent() const {
  SceneObject* p = GetSceneObject().Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  GetSceneObject().SetParent(parent ? &parent->GetSceneObject() : nullptr, keepWorldPose);
}

size_t Transform::ChildCount() const { return GetSceneObject().Children().size(); }

// An index out of range throws std::out_of_range.
Transform* Transform::Child(size_t index) const { return &GetSceneObject().Children().at(index)->GetTransform(); }

Transform* Transform::Find(std::string_view path) const {
  SceneObject* o = GetSceneObject().Find(path);
  return o ? &o->GetTransform() : nullptr;
}

}  // namespace engine
