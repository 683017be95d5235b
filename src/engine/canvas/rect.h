#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/canvas/pixel_rect.h"
#include "engine/scene/component.h"

namespace engine {

/// The rectangle of a canvas element, placed within its parent's rectangle. Units are reference pixels of the canvas
/// (1080 x 1920 in portrait), y up. The anchors are fractions of the parent's rectangle; the pivot is a fraction of
/// this one; `anchoredPosition` moves the pivot from the point between the anchors; `sizeDelta` is the size beyond
/// the anchors' span. The scene object's transform adds to this: its local x and y move the element in reference
/// pixels, its rotation about z and its scale in x and y act about the pivot (so tweens move, punch and spin UI).
/// The computed values are valid after the frame's layout.
class Rect final : public Component {
  DESCRIBED(Rect);

 public:
  glm::vec2 AnchorMin() const { return _anchorMin; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  glm::vec2 Pivot() const { return _pivot; }
  glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(glm::vec2 v) { _anchorMin = v; }
  void SetAnchorMax(glm::vec2 v) { _anchorMax = v; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
  }
  void SetPivot(glm::vec2 v) { _pivot = v; }
  void SetAnchoredPosition(glm::vec2 v) { _anchoredPosition = v; }
  void SetSizeDelta(glm::vec2 v) { _sizeDelta = v; }

  /// Size in reference pixels.
  glm::vec2 Size() const { return _size; }
  /// This rectangle in its own units, the pivot at the origin.
  PixelRect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
  /// Bounds in the canvas's drawing space: screen pixels for screen canvases, canvas units for world canvases.
  PixelRect ScreenRect() const;
  /// Whether the bounds lie within the screen, to half a pixel; meaningful for screen canvases only.
  bool OnScreen() const;
  /// Whether the bounds reach every edge of the screen, to half a pixel (a dim or a cover over all of it).
  bool CoversScreen() const;
  /// Whether the bounds lie wholly beyond one of the screen's edges.
  bool OffScreen() const;
  glm::vec2 LocalToScreen(glm::vec2 local) const { return glm::vec2(_toSpace * glm::vec3(local, 1)); }
  std::optional<glm::vec2> ScreenToLocal(glm::vec2 screen) const;
  const glm::mat3& LocalToSpace() const { return _toSpace; }
  glm::vec2 ParentSize() const { return _parentSize; }

  /// Makes the size along `axis` (0 x, 1 y) equal `size` by changing the size delta.
  void SetSize(int axis, float size);
  /// Places the element `inset` from the parent's left (axis 0) or top (axis 1) edge with `size`: how layout
  /// groups drive their children.
  void SetInsetAndSize(int axis, float inset, float size);

  /// Computes the rectangle inside a parent rectangle given in the parent's own units.
  void Place(const PixelRect& parent, const glm::mat3& parentToSpace);
  /// The root of a canvas: covers `size` with its bottom-left corner at the origin of `toSpace`.
  void PlaceRoot(glm::vec2 size, const glm::mat3& toSpace);

 private:
  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _anchoredPosition{0};
  glm::vec2 _sizeDelta{100};

  glm::vec2 _size{0};
  glm::vec2 _parentSize{0};
  glm::mat3 _toSpace{1};
};

}  // namespace engine
