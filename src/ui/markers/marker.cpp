/*
 * Decides whether a target wants a marker, and moves and turns each marker after its target.
 * Initialize measures the marker in pixels once; then each LateTick takes the state and point from
 * the visibility handler, projects the point, clamps it to the limits Dimensions computes and
 * derives the angle from the clamped position. All of this is in screen pixels until the last
 * step, which divides by the canvas scale.
 */
#include "ui/markers/marker.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"

namespace game {

bool MarkerTarget::MustConsider() const {
  // A target without a handler never qualifies. States of 12 (Invisible and BehindCamera) match a
  // handler reporting 8 but not one reporting Visible, 2.
  const IVisibilityHandler* handler = _visibilityHandler.Get();
  return GetSceneObject().IsActiveInHierarchy() && handler && SharesState(_consideredStates, handler->GetState());
}

// The limits apply to the marker's centre, so the larger of half its size and the margin wins: a
// 100 pixel wide marker with a margin of 30 stops at 50.
float Marker::Dimensions::MinX() const { return std::max(HalfX(), ScreenLimits ? ScreenLimits->LeftIndent() : 0.0f); }
float Marker::Dimensions::MaxX() const {
  const float w = ScreenSize().x;
  // On a 1920 pixel wide screen, a half width of 50 and a margin of 80 give min(1870, 1840) =
  // 1840.
  return std::min(w - HalfX(), w - (ScreenLimits ? ScreenLimits->RightIndent() : 0.0f));
}
float Marker::Dimensions::MinY() const { return std::max(HalfY(), ScreenLimits ? ScreenLimits->DownIndent() : 0.0f); }
float Marker::Dimensions::MaxY() const {
  const float h = ScreenSize().y;
  return std::min(h - HalfY(), h - (ScreenLimits ? ScreenLimits->UpIndent() : 0.0f));
}

namespace {

/// Screen pixels per canvas unit of the canvas the marker lies on.
float CanvasScale(const engine::Component& component) {
  const engine::Canvas* canvas = nullptr;
  for (const engine::SceneObject* o = &component.GetSceneObject(); o; o = o->Parent())
    if (auto* c = o->GetComponent<engine::Canvas>()) canvas = c;  // the root canvas decides the scale
  // Falling back to 1 without a usable canvas keeps the division in LateTick away from zero.
  return canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace

void Marker::Initialize(engine::Camera* camera, std::shared_ptr<IScreenLimits> screenLimits) {
  _camera = camera;
  engine::Rect& rect = *_rectTransform;
  // Anchoring at the lower left corner lets LateTick use screen coordinates as the anchored
  // position.
  rect.SetAnchors(glm::vec2(0), glm::vec2(0));
  const glm::vec2 size = rect.SizeDelta() * CanvasScale(*this);
  _dimensions = {size.x, size.y, std::move(screenLimits)};
  _initialized = true;
}

void Marker::SetMarkerColor(glm::vec4 color) {
  if (engine::Image* image = _image.Get()) image->SetColour(color);
}
void Marker::SetIconColor(glm::vec4 color) {
  if (engine::Image* image = _iconImage.Get()) image->SetColour(color);
}
void Marker::SetIconActive(bool on) {
  if (engine::Transform* icon = _iconTransform.Get()) icon->GetSceneObject().SetActive(on);
}
void Marker::SetIconSprite(const std::string& sprite) {
  if (engine::Image* image = _iconImage.Get()) image->SetSprite(sprite);
}

float Marker::AngleFromCentre(glm::vec2 point, glm::vec2 screen) {
  glm::vec2 d = point - screen * 0.5f;
  // A vector this short is made zero because normalizing it would divide by almost nothing.
  d = glm::length(d) <= 1e-5f ? glm::vec2(0) : glm::normalize(d);
  const float squared = glm::dot(d, d);
  if (squared == 0) return 0;  // at the centre the marker has no direction
  const float angle = std::acos(std::clamp(d.x / squared, -1.0f, 1.0f)) * 57.29578f;
  // acos covers just 0 to 180 degrees, so the sign comes from y: the middle of the bottom edge
  // gives -90, the middle of the top edge 90.
  return d.y < 0 ? -angle : angle;
}

void Marker::LateTick() {
  const engine::Camera* camera = _camera.Get();
  const IVisibilityHandler* handler = _targetVisibilityHandler.Get();
  if (!camera || !handler || !_initialized || !handler->CheckedPoint()) return;
  const VisibilityState state = handler->GetState();
  const glm::vec3 p = handler->CheckedPoint()->Position();
  const float minX = _dimensions.MinX(), maxX = _dimensions.MaxX();
  glm::vec3 screen;
  if (state == VisibilityState::BehindCamera) {
    screen = WorldToScreenPoint(*camera, {p.x, p.y, -p.z});
    // With limits of 50 and 1870, an x of 700 goes to 50; a tie goes left.
    screen.x = std::abs(minX - screen.x) <= std::abs(maxX - screen.x) ? minX : maxX;
  } else {
    screen = WorldToScreenPoint(*camera, p);
    // std::clamp needs its upper bound at or above the lower one, which margins wider than the
    // screen would break; the marker then sits at the minimum.
    screen.x = std::clamp(screen.x, minX, std::max(minX, maxX));
  }
  screen.y = std::clamp(screen.y, _dimensions.MinY(), std::max(_dimensions.MinY(), _dimensions.MaxY()));
  _screenPosition = {screen.x, screen.y};
  // Pixels become canvas units: 1840 at a scale of 2 is 920.
  _rectTransform->SetAnchoredPosition(_screenPosition / CanvasScale(*this));

  glm::vec3 euler = _angleWhenVisible;
  if (state != VisibilityState::Visible) {
    euler = _deltaAngle;
    // Taken from the clamped position, so the arrow follows where the marker sits, with
    // _deltaAngle as the offset for its artwork.
    euler.z += AngleFromCentre(_screenPosition, ScreenSize());
  }
  _angle = euler.z;
  GetTransform().SetLocalRotation(glm::quat(glm::radians(euler)));
  // Kept upright while the arrow turns, unless the target asks for it to turn along.
  if (!_rotateIcon)
    if (engine::Transform* icon = _iconTransform.Get()) icon->SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace game

DESCRIBE(game::MarkerTarget, engine::Component, EDITOR_FIELD(_visibilityHandler), EDITOR_FIELD(_id),
         EDITOR_FIELD(_consideredStates), EDITOR_FIELD(_markerColor), EDITOR_FIELD(_showIcon),
         EDITOR_FIELD(_rotateIcon), EDITOR_FIELD(_iconColor), EDITOR_FIELD(_iconSprite), NAMESPACE("UI.Markers"));
DESCRIBE(game::Marker, engine::Component, EDITOR_FIELD(_rectTransform), EDITOR_FIELD(_iconTransform),
         EDITOR_FIELD(_iconImage), EDITOR_FIELD(_image), EDITOR_FIELD(_angleWhenVisible), EDITOR_FIELD(_deltaAngle),
         NAMESPACE("UI.Markers"));
