#pragma once
#include "engine/canvas/layout.h"
#include "engine/canvas/rect.h"

namespace game {

/// Sizes a grid's rectangle to hold a number of elements along its constrained axis.
class GridLayoutSizeFitter final : public engine::Component {
  DESCRIBED(GridLayoutSizeFitter);

 public:
  /// A negative count does nothing; a flexible grid throws std::out_of_range.
  void FitToContent(int elementsCount);

 private:
  engine::Ref<engine::GridLayoutGroup> _gridLayout;
  engine::Ref<engine::Rect> _gridTransform;
};

/// Sizes a vertical list's parent rectangle to the heights of everything active below it.
class VerticalLayoutSizeFitter final : public engine::Component {
  DESCRIBED(VerticalLayoutSizeFitter);

 public:
  void FitToContent();

 private:
  engine::Ref<engine::VerticalLayoutGroup> _layoutGroup;
  engine::Ref<engine::Rect> _layoutTransform;
};

}  // namespace game
