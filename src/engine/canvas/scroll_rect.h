#pragma once
#include <glm/glm.hpp>

#include "engine/canvas/rect.h"
#include "engine/core/codec.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

enum class MovementType {
  Unrestricted,  // the content may leave the viewport
  Elastic,       // it may be pulled past an end, and springs back
  Clamped,       // it stops at the ends
};

/// Scrolls `content` within `viewport` by dragging, with inertia after release. Pointer input calls BeginDrag,
/// Drag and EndDrag with screen pixels; lengths are in reference pixels and times in unscaled seconds.
class ScrollRect final : public Component {
  DESCRIBED(ScrollRect);

 public:
  void BeginDrag(glm::vec2 screen);
  void Drag(glm::vec2 screen);
  void EndDrag();
  bool IsDragging() const { return _dragging; }
  glm::vec2 Velocity() const { return _velocity; }
  void SetVelocity(glm::vec2 v) { _velocity = v; }
  /// How far the content lies past the viewport's ends, per axis: what moving it by the result would undo.
  glm::vec2 Overshoot() const { return OffsetFor(glm::vec2(0)); }

  void SetContent(Rect* content) { _content = Ref<Rect>(content); }
  void SetViewport(Rect* viewport) { _viewport = Ref<Rect>(viewport); }
  void SetMovementType(MovementType m) { _movementType = m; }
  void SetAxes(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
  }
  void SetInertia(bool on) { _inertia = on; }

 private:
  void LateTick() override;
  void Disable() override { _dragging = false; }
  glm::vec2 OffsetFor(glm::vec2 move) const;
  float Scale() const;
  Rect* View() const;
  glm::vec2 Axes() const { return {_horizontal ? 1.0f : 0.0f, _vertical ? 1.0f : 0.0f}; }

  Ref<Rect> _content;
  Ref<Rect> _viewport;  // empty: this object's own Rect
  bool _horizontal = false;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;  // seconds to spring back
  bool _inertia = true;
  float _decelerationRate = 0.135f;  // fraction of the speed kept after one second

  bool _dragging = false;
  glm::vec2 _pointerStart{0};
  glm::vec2 _contentStart{0};
  glm::vec2 _lastPosition{0};
  glm::vec2 _velocity{0};  // reference pixels per second
};

template <>
struct EnumNames<MovementType> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<MovementType, const char*> kValues[] = {{MovementType::Unrestricted, "Unrestricted"},
                                                                     {MovementType::Elastic, "Elastic"},
                                                                     {MovementType::Clamped, "Clamped"}};
};

}  // namespace engine
