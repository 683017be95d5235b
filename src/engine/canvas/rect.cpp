/*
 * Works out where a canvas element lies from its anchors, pivot, offset and size delta. Place and
 * PlaceRoot store the size, the parent's size and the matrix to drawing space; the screen tests
 * and conversions only read those results. A parent must be placed before its children, because
 * Place takes the parent's rectangle and matrix. The setters change only the inputs, so their
 * effect shows after the next placement.
 */
#include "engine/canvas/rect.h"

#include "engine/canvas/canvas_system.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

DESCRIBE(engine::Rect, engine::Component, FIELD(_anchorMin), FIELD(_anchorMax), FIELD(_pivot), FIELD(_anchoredPosition),
         FIELD(_sizeDelta), GETTER("OnScreen", OnScreen), GETTER("CoversScreen", CoversScreen),
         GETTER("OffScreen", OffScreen));

namespace engine {
namespace {

constexpr float kSlack = 0.5f;  // screen pixels of rounding in the screen tests

/// The transform's contribution: a move in x and y, then rotation and scale about the pivot.
glm::mat3 TransformPart(const Transform& t) {
  // Keeps the x and y parts of the first two rotation axes, each scaled by its own factor, so a
  // turn about x or y appears as flattening.
  const glm::mat3 r = glm::mat3_cast(t.LocalRotation());
  const glm::vec3 s = t.LocalScale();
  const glm::vec3 p = t.LocalPosition();
  return glm::mat3(glm::vec3(r[0][0] * s.x, r[0][1] * s.x, 0), glm::vec3(r[1][0] * s.y, r[1][1] * s.y, 0),
                   glm::vec3(p.x, p.y, 1));
}

}  // namespace

// Bounds all four corners, since rotation can make any of them the extreme: a 100 x 100 square
// turned by 45 degrees has bounds about 141 wide.
PixelRect Rect::ScreenRect() const {
  const PixelRect l = LocalRect();
  const glm::vec2 corners[] = {l.min, {l.max.x, l.min.y}, l.max, {l.min.x, l.max.y}};
  PixelRect r{LocalToScreen(corners[0]), LocalToScreen(corners[0])};
  for (const auto& c : corners) {
    const glm::vec2 p = LocalToScreen(c);
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
  }
  return r;
}

bool Rect::OnScreen() const {
  const PixelRect r = ScreenRect();
  const glm::vec2 screen = Engine::Current().canvas().ScreenSize();
  return r.min.x >= -kSlack && r.min.y >= -kSlack && r.max.x <= screen.x + kSlack && r.max.y <= screen.y + kSlack;
}

bool Rect::CoversScreen() const {
  const PixelRect r = ScreenRect();
  const glm::vec2 screen = Engine::Current().canvas().ScreenSize();
  return r.min.x <= kSlack && r.min.y <= kSlack && r.max.x >= screen.x - kSlack && r.max.y >= screen.y - kSlack;
}

bool Rect::OffScreen() const {
  const PixelRect r = ScreenRect();
  const glm::vec2 screen = Engine::Current().canvas().ScreenSize();
  // No slack here: bounds that merely touch an edge from outside already count as off screen.
  return r.max.x <= 0 || r.max.y <= 0 || r.min.x >= screen.x || r.min.y >= screen.y;
}

std::optional<glm::vec2> Rect::ScreenToLocal(glm::vec2 screen) const {
  // A scale of zero in x or y flattens the matrix so that it has no inverse; callers must handle
  // the empty result.
  if (std::abs(glm::determinant(_toSpace)) < 1e-12f) return std::nullopt;
  return glm::vec2(glm::inverse(_toSpace) * glm::vec3(screen, 1));
}

void Rect::SetSize(int axis, float size) {
  // Uses the parent size of the last placement. With anchors at 0 and 1 in a parent 400 wide, a
  // size of 300 gives a delta of -100.
  _sizeDelta[axis] = size - (_anchorMax[axis] - _anchorMin[axis]) * _parentSize[axis];
}

void Rect::SetInsetAndSize(int axis, float inset, float size) {
  // Both anchors go to one edge, so the size no longer depends on the parent. As y runs up, an
  // inset of 10 from the top with size 40 and pivot 0.5 gives a position of -30.
  if (axis == 0) {
    _anchorMin.x = _anchorMax.x = 0;
    _anchoredPosition.x = inset + _pivot.x * size;
  } else {
    _anchorMin.y = _anchorMax.y = 1;
    _anchoredPosition.y = -(inset + (1 - _pivot.y) * size);
  }
  _sizeDelta[axis] = size;
}

void Rect::Place(const PixelRect& parent, const glm::mat3& parentToSpace) {
  _parentSize = parent.Size();
  const glm::vec2 a0 = parent.min + _anchorMin * _parentSize;
  const glm::vec2 a1 = parent.min + _anchorMax * _parentSize;
  // A delta more negative than the anchors' span gives size zero, not an inverted rectangle.
  _size = glm::max(a1 - a0 + _sizeDelta, glm::vec2(0));
  const glm::vec2 pivotAt = a0 + (a1 - a0) * _pivot + _anchoredPosition;
  glm::mat3 place(1);
  place[2] = glm::vec3(pivotAt, 1);
  // Applied right to left: rotation and scale act while the pivot is at the origin, then the pivot
  // moves to its place in the parent.
  _toSpace = parentToSpace * place * TransformPart(GetTransform());
}

void Rect::PlaceRoot(glm::vec2 size, const glm::mat3& toSpace) {
  _parentSize = size;
  _size = size;
  glm::mat3 place(1);
  // LocalRect starts at -pivot * size, so this shift puts the corner at the origin whatever the
  // pivot. The root's anchors, size delta and transform are not used.
  place[2] = glm::vec3(_pivot * size, 1);
  _toSpace = toSpace * place;
}

}  // namespace engine
