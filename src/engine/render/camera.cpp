#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/transform.h"

DESCRIBE(engine::Camera, engine::Component, FIELD(_projection), FIELD(_fieldOfView), FIELD(_orthographicSize),
         FIELD(_near), FIELD(_far), FIELD(_clear), FIELD(_backgroundColor), FIELD(_depth), FIELD(_cullingMask),
         FIELD(_targetTexture));

namespace engine {

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // Scale does not reach the view: only position and rotation.
  const glm::mat4 world = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  // The world is left-handed (+Z forward), so the view looks down +Z.
  if (_projection == Projection::Orthographic) {
    const float h = _orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
  }
  return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _near, _far);
}

}  // namespace engine
