/*
 * Projects world points to the screen and classifies a handler's point by the result.
 */
#include "ui/markers/visibility_handler.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/core/engine.h"

namespace game {

// At least 1 pixel each way, so the aspect ratio below never divides by zero.
glm::vec2 ScreenSize() { return glm::max(engine::Engine::Current().canvas().ScreenSize(), glm::vec2(1)); }

glm::vec3 WorldToScreenPoint(const engine::Camera& camera, glm::vec3 world) {
  const glm::vec2 screen = ScreenSize();
  const glm::vec3 viewport = camera.WorldToViewportPoint(world, screen.x / screen.y);
  return {viewport.x * screen.x, viewport.y * screen.y, viewport.z};
}

VisibilityState VisibilityHandler::GetState() const {
  const engine::Camera* camera = _camera.Get();
  const engine::Transform* point = _checkedPoint.Get();
  if (!_activated || !camera || !point) return VisibilityState::Inactive;
  const glm::vec2 screen = ScreenSize();
  const glm::vec3 v = camera->WorldToViewportPoint(point->Position(), screen.x / screen.y);
  // Depth is tested first, because a point behind the camera can still project to x and y between
  // 0 and 1.
  if (v.z < 0) return VisibilityState::BehindCamera;
  // The bounds are strict, so a point exactly on the screen's edge counts as Invisible.
  if (v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) return VisibilityState::Visible;
  return VisibilityState::Invisible;
}

}  // namespace game

DESCRIBE(game::IVisibilityHandler, engine::Described, NAMESPACE("UI.Markers"));
DESCRIBE(game::VisibilityHandler, engine::Component, EDITOR_FIELD(_checkedPoint), INTERFACE(game::IVisibilityHandler),
         NAMESPACE("UI.Markers"));
