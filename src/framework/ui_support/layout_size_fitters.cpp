/*
 * Sizes layout containers from their contents. The grid fitter works from an element count and the
 * grid's settings, while the vertical one adds up the rectangles found below its own. Both need
 * their editor references set, and each call changes one axis and keeps the other.
 */
#include "framework/ui_support/layout_size_fitters.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

void GridLayoutSizeFitter::FitToContent(int elementsCount) {
  if (elementsCount < 0) return;
  engine::GridLayoutGroup& grid = *_gridLayout;
  engine::Rect& rect = *_gridTransform;
  // Dividing as floats keeps a partly filled line: 7 elements at 3 per line give 2.33, rounded up
  // to 3. No elements give 0 lines, leaving just the padding.
  const float lines = std::ceil(static_cast<float>(elementsCount) / static_cast<float>(grid.ConstraintCount()));
  const glm::vec4 padding = grid.PaddingLRTB();  // left, right, top, bottom
  const glm::vec2 size = rect.SizeDelta();
  // The spacing is counted once per line, the last line's included.
  switch (grid.Constraint()) {
    case engine::GridConstraint::FixedRowCount:
      // Fixed rows make the grid grow sideways: 3 lines of width 100 with spacing 10 and padding 5
      // + 5 give 340.
      rect.SetSizeDelta({grid.CellSize().x * lines + grid.Spacing().x * lines + padding.x + padding.y, size.y});
      return;
    case engine::GridConstraint::FixedColumnCount:
      rect.SetSizeDelta({size.x, grid.CellSize().y * lines + grid.Spacing().y * lines + padding.z + padding.w});
      return;
    case engine::GridConstraint::Flexible:
      break;
  }
  throw std::out_of_range("A flexible grid has no line count to fit");
}

void VerticalLayoutSizeFitter::FitToContent() {
  engine::Rect& own = *_layoutTransform;
  std::vector<engine::Rect*> rects;
  own.GetSceneObject().GetComponentsInChildren<engine::Rect>(rects);
  float height = 0;
  int count = 0;
  for (const engine::Rect* r : rects) {
    // Counting the list's own rectangle would feed its old height into the new one.
    if (r == &own) continue;
    height += r->SizeDelta().y;
    ++count;
  }
  const engine::LinearLayoutGroup& group = *_layoutGroup;
  const glm::vec4 padding = group.PaddingLRTB();
  height += group.Spacing() * static_cast<float>(count) + padding.z + padding.w;
  own.SetSizeDelta({own.SizeDelta().x, height});
}

}  // namespace game

DESCRIBE(game::GridLayoutSizeFitter, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_gridLayout),
         EDITOR_FIELD(_gridTransform));
DESCRIBE(game::VerticalLayoutSizeFitter, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_layoutGroup),
         EDITOR_FIELD(_layoutTransform));
