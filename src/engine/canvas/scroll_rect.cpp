/*
 * Scrolls a content rectangle behind a view by changing its anchored position. BeginDrag records
 * the start, Drag places the content relative to it, and LateTick measures the speed during the
 * drag, then carries on with a spring or a glide once EndDrag has cleared the flag. OffsetFor
 * supplies the correction at the ends for both, from the rectangles' last computed placement.
 */
#include "engine/canvas/scroll_rect.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

DESCRIBE(engine::ScrollRect, engine::Component, FIELD(_content), FIELD(_viewport), FIELD(_horizontal), FIELD(_vertical),
         FIELD(_movementType), FIELD(_elasticity), FIELD(_inertia), FIELD(_decelerationRate));

namespace engine {
namespace {

/// How far content pulled `overStretch` past an end is shown to move: ever less as it is pulled further.
float RubberDelta(float overStretch, float viewSize) {
  // Approaches but never reaches viewSize, and keeps the sign of the pull. With a view of 100, a
  // pull of 100 shows as about 35.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring toward `target`, reached in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any positive step, so long frames do not
  // make the spring blow up.
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step has passed the target from either side; it then lands exactly on it with
  // zero velocity. The division needs dt above zero, which LateTick ensures.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}

}  // namespace

Rect* ScrollRect::View() const { return _viewport ? &*_viewport : GetComponent<Rect>(); }

float ScrollRect::Scale() const {
  // Drawing-space units per local unit along the view's x axis. The floor keeps a view scaled to
  // nothing from causing a division by zero.
  const Rect* v = View();
  return v ? std::max(glm::length(glm::vec2(v->LocalToSpace()[0])), 1e-4f) : 1.0f;
}

// Returns the correction still needed after `move` to leave no gap at the view's edges, in the
// content's position units. With a view of 0 to 100 and content of 0 to 300, a move of 20 opens a
// gap at the low end and gives -20.
glm::vec2 ScrollRect::OffsetFor(glm::vec2 move) const {
  const Rect* view = View();
  if (!_content || !view) return glm::vec2(0);
  const float scale = Scale();
  const PixelRect v = view->ScreenRect();
  PixelRect c = _content->ScreenRect();
  c.min = c.min / scale + move;
  c.max = c.max / scale + move;
  const glm::vec2 vmin = v.min / scale, vmax = v.max / scale;
  glm::vec2 offset(0);
  for (int a = 0; a < 2; ++a) {
    if (Axes()[a] == 0) continue;
    // Content smaller than the view keeps to the side its pivot names.
    const float excess = (vmax[a] - vmin[a]) - (c.max[a] - c.min[a]);
    // Widens the bounds to the view's size: for content of 60 in a view of 100 with a pivot of 1,
    // the low side drops by 40, so the high sides are what must line up.
    if (excess > 0) {
      c.min[a] -= excess * _content->Pivot()[a];
      c.max[a] += excess * (1 - _content->Pivot()[a]);
    }
    if (c.min[a] > vmin[a])
      offset[a] = vmin[a] - c.min[a];
    else if (c.max[a] < vmax[a])
      offset[a] = vmax[a] - c.max[a];
  }
  return offset;
}

void ScrollRect::BeginDrag(glm::vec2 screen) {
  if (!_content) return;
  _dragging = true;
  // Touching the content stops any glide, and resetting the last position keeps earlier motion out
  // of the new speed.
  _velocity = glm::vec2(0);
  _pointerStart = screen;
  _contentStart = _content->AnchoredPosition();
  _lastPosition = _contentStart;
}

void ScrollRect::Drag(glm::vec2 screen) {
  if (!_dragging || !_content) return;
  const glm::vec2 now = _content->AnchoredPosition();
  // Measured from the start of the drag rather than the previous event, so corrections at the ends
  // do not pile up.
  glm::vec2 position = _contentStart + (screen - _pointerStart) / Scale() * Axes();
  position = glm::mix(now, position, Axes());
  const glm::vec2 offset = OffsetFor(position - now);
  const Rect* view = View();
  for (int a = 0; a < 2; ++a) {
    if (offset[a] == 0) continue;
    if (_movementType == MovementType::Clamped)
      position[a] += offset[a];
    else if (_movementType == MovementType::Elastic && view)
      position[a] += offset[a] - RubberDelta(offset[a], view->Size()[a]);
  }
  _content->SetAnchoredPosition(position);
}

void ScrollRect::EndDrag() { _dragging = false; }

void ScrollRect::LateTick() {
  if (!_content) return;
  // Unscaled time keeps scrolling independent of the game's time scale.
  const float dt = Engine::Current().time.UnscaledDeltaTime();
  if (dt <= 0) return;
  glm::vec2 position = _content->AnchoredPosition();
  if (_dragging) {
    // Blends toward the latest speed, by a sixth at 60 frames per second, so one uneven frame does
    // not decide the glide.
    if (_inertia) _velocity = glm::mix(_velocity, (position - _lastPosition) / dt, std::min(dt * 10, 1.0f));
  } else {
    const glm::vec2 offset = OffsetFor(glm::vec2(0));
    for (int a = 0; a < 2; ++a) {
      if (Axes()[a] == 0) {
        _velocity[a] = 0;
        continue;
      }
      // The spring runs even without inertia and starts from the speed left by the drag.
      if (_movementType == MovementType::Elastic && std::abs(offset[a]) > 1e-3f) {
        float speed = _velocity[a];
        position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, _elasticity, dt);
        _velocity[a] = std::abs(speed) < 1 ? 0 : speed;
      } else if (_inertia) {
        // Raising the rate to dt makes the decay independent of the frame rate: a rate of 0.1
        // leaves a tenth of the speed after one second.
        _velocity[a] *= std::pow(_decelerationRate, dt);
        if (std::abs(_velocity[a]) < 1) _velocity[a] = 0;
        position[a] += _velocity[a] * dt;
      } else {
        _velocity[a] = 0;
      }
    }
    if (_movementType == MovementType::Clamped) {
      // Checks the position about to be set, then cancels the speed on an axis that hit its end.
      const glm::vec2 back = OffsetFor(position - _content->AnchoredPosition());
      position += back;
      for (int a = 0; a < 2; ++a)
        if (back[a] != 0) _velocity[a] = 0;
    }
    _content->SetAnchoredPosition(position);
  }
  _lastPosition = position;
}

}  // namespace engine
