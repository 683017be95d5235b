#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace engine {

/// A look rotation turns +Z onto `forward` with `up` as near to +Y as it can; it never yields NaN.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

/// Pose of a scene object, local to its parent. Y is up, +Z forward, +X right. Lengths in metres.
class Transform final : public Component {
  DESCRIBED(Transform);

 public:
  glm::vec3 LocalPosition() const { return _position; }
  glm::quat LocalRotation() const { return _rotation; }
  glm::vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(glm::vec3 p) { _position = p; }
  void SetLocalRotation(glm::quat r) { _rotation = glm::normalize(r); }
  void SetLocalScale(glm::vec3 s) { _scale = s; }
  void SetLocalPose(glm::vec3 p, glm::quat r, glm::vec3 s) {
    _position = p;
    SetLocalRotation(r);
    _scale = s;
  }

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 LossyScale() const;
  void SetPosition(glm::vec3 p);
  void SetRotation(glm::quat r);
  void SetPositionAndRotation(glm::vec3 p, glm::quat r) {
    SetPosition(p);
    SetRotation(r);
  }

  glm::mat4 LocalToWorld() const;
  glm::mat4 WorldToLocal() const;
  glm::vec3 TransformPoint(glm::vec3 p) const;
  glm::vec3 InverseTransformPoint(glm::vec3 p) const;
  glm::vec3 TransformDirection(glm::vec3 d) const { return Rotation() * d; }
  glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(Rotation()) * d; }
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

  Transform* Parent() const;
  /// Reparents the object; with `keepWorldPose` its world pose stays, otherwise its local values do.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  size_t ChildCount() const;
  Transform* Child(size_t index) const;
  Transform* Find(std::string_view path) const;

 private:
  glm::vec3 _position{0};
  glm::quat _rotation{1, 0, 0, 0};
  glm::vec3 _scale{1};
};

}  // namespace engine
