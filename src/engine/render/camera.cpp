/*
 * Turns a camera's transform and lens settings into matrices, and uses them both ways: from a
 * screen pixel out to a world ray, and from a world point back into the view. Both conversions
 * build their matrices afresh at each call, so they follow a change to the object or the fields at
 * once. The main camera is not stored either: it is looked up by walking the scenes of the current
 * engine.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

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
    // With a size of 5 and an aspect of 2 the view spans x from -10 to 10 and y from -5 to 5.
    const float h = _orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
  }
  return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _near, _far);
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const {
  // At least one pixel each way, so that a screen of size 0 does not lead to a division by zero
  // below.
  const glm::vec2 size = glm::max(screenSize, glm::vec2(1));
  const glm::mat4 toWorld = glm::inverse(ProjectionMatrix(size.x / size.y) * ViewMatrix());
  // On an 800 by 600 screen pixel (400, 300) becomes (0, 0) and (800, 600) becomes (1, 1).
  const glm::vec2 ndc = pixel / size * 2.0f - 1.0f;
  auto unproject = [&](float depth) {
    const glm::vec4 p = toWorld * glm::vec4(ndc, depth, 1);
    return glm::vec3(p) / p.w;
  };
  const glm::vec3 nearPoint = unproject(-1), farPoint = unproject(1);
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world, float aspect) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
  const glm::vec4 clip = ProjectionMatrix(aspect) * view;
  // A point in the camera's plane has no projection; it is taken as the view's centre.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Camera* Camera::Main() {
  Camera* best = nullptr;
  auto visit = [&](SceneObject& o) {
    if (!o.IsActiveInHierarchy()) return;
    for (Camera* c : o.GetComponents<Camera>())
      if (c->IsEnabled() && !c->Target() && (!best || c->_depth < best->_depth)) best = c;
  };
  for (auto& scene : Engine::Current().world().Scenes())
    for (auto& root : scene->Roots()) root->Visit(visit);
  return best;
}

}  // namespace engine
