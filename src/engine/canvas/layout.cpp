#include "engine/canvas/layout.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect.h"
#include "engine/scene/scene_object.h"

DESCRIBE(engine::LayoutElement, engine::Component, FIELD(_ignoreLayout), FIELD(_minSize), FIELD(_preferredSize),
         FIELD(_flexibleSize));
DESCRIBE(engine::LayoutController, engine::Component);
DESCRIBE(engine::LayoutGroup, engine::LayoutController, FIELD(_padding), FIELD(_childAlignment));
DESCRIBE(engine::LinearLayoutGroup, engine::LayoutGroup, FIELD(_spacing), FIELD(_controlChildWidth),
         FIELD(_controlChildHeight), FIELD(_childForceExpandWidth), FIELD(_childForceExpandHeight));
DESCRIBE(engine::HorizontalLayoutGroup, engine::LinearLayoutGroup);
DESCRIBE(engine::VerticalLayoutGroup, engine::LinearLayoutGroup);
DESCRIBE(engine::GridLayoutGroup, engine::LayoutGroup, FIELD(_cellSize), FIELD(_spacing), FIELD(_constraint),
         FIELD(_constraintCount));
DESCRIBE(engine::ContentSizeFitter, engine::LayoutController, FIELD(_horizontalFit), FIELD(_verticalFit));

namespace engine {

LayoutSizes SizesOf(const SceneObject& object, int axis) {
  LayoutSizes s;
  for (const auto& c : object.Components()) {
    if (!c->IsEnabled()) continue;
    if (const auto* g = dynamic_cast<const Graphic*>(c.get())) {
      s.min = std::max(s.min, g->MinSize(axis));
      s.preferred = std::max(s.preferred, g->PreferredSize(axis));
    } else if (const auto* l = dynamic_cast<const LayoutController*>(c.get())) {
      const LayoutSizes o = l->Sizes(axis);
      s.min = std::max(s.min, o.min);
      s.preferred = std::max(s.preferred, o.preferred);
      s.flexible = std::max(s.flexible, o.flexible);
    }
  }
  if (const auto* e = object.GetComponent<LayoutElement>(); e && e->IsEnabled()) {
    if (e->Min()[axis] >= 0) s.min = e->Min()[axis];
    if (e->Preferred()[axis] >= 0) s.preferred = e->Preferred()[axis];
    if (e->Flexible()[axis] >= 0) s.flexible = e->Flexible()[axis];
  }
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

Rect* LayoutController::OwnRect() const { return GetComponent<Rect>(); }

std::vector<Rect*> LayoutGroup::Children() const {
  std::vector<Rect*> out;
  for (const auto& child : GetSceneObject().Children()) {
    if (!child->IsActiveInHierarchy()) continue;
    auto* r = child->GetComponent<Rect>();
    const auto* e = child->GetComponent<LayoutElement>();
    if (r && !(e && e->IsEnabled() && e->IgnoreLayout())) out.push_back(r);
  }
  return out;
}

void LinearLayoutGroup::CalculateLayout(int axis) {
  const auto children = Children();
  LayoutSizes total{PaddingAlong(axis), PaddingAlong(axis), 0};
  const bool main = axis == _mainAxis;
  for (size_t i = 0; i < children.size(); ++i) {
    LayoutSizes c = SizesOf(children[i]->GetSceneObject(), axis);
    if (!Controls(axis)) c.min = c.preferred = children[i]->Size()[axis];
    if (Expands(axis)) c.flexible = std::max(c.flexible, 1.0f);
    if (main) {
      const float gap = i == 0 ? 0 : _spacing;
      total.min += c.min + gap;
      total.preferred += c.preferred + gap;
      total.flexible += c.flexible;
    } else {
      total.min = std::max(total.min, c.min + PaddingAlong(axis));
      total.preferred = std::max(total.preferred, c.preferred + PaddingAlong(axis));
      total.flexible = std::max(total.flexible, c.flexible);
    }
  }
  _sizes[axis] = total;
}

void LinearLayoutGroup::Arrange(int axis) {
  const Rect* own = OwnRect();
  if (!own) return;
  const auto children = Children();
  const float inner = own->Size()[axis] - PaddingAlong(axis);
  const float align = AlignAlong(axis);
  if (axis != _mainAxis) {
    for (Rect* r : children) {
      const LayoutSizes c = SizesOf(r->GetSceneObject(), axis);
      float size = r->Size()[axis];
      if (Controls(axis)) size = std::clamp(inner, c.min, (c.flexible > 0 || Expands(axis)) ? inner : c.preferred);
      r->SetInsetAndSize(axis, PaddingStart(axis) + (inner - size) * align, size);
    }
    return;
  }
  std::vector<float> sizes;
  float preferred = 0, flexible = 0;
  for (Rect* r : children) {
    LayoutSizes c = SizesOf(r->GetSceneObject(), axis);
    if (Expands(axis)) c.flexible = std::max(c.flexible, 1.0f);
    sizes.push_back(Controls(axis) ? c.preferred : r->Size()[axis]);
    preferred += sizes.back();
    flexible += Controls(axis) || Expands(axis) ? c.flexible : 0;
  }
  const float gaps = children.empty() ? 0 : _spacing * static_cast<float>(children.size() - 1);
  const float spare = inner - preferred - gaps;
  float pos = PaddingStart(axis);
  if (spare > 0 && flexible > 0) {
    for (size_t i = 0; i < children.size(); ++i) {
      LayoutSizes c = SizesOf(children[i]->GetSceneObject(), axis);
      if (Expands(axis)) c.flexible = std::max(c.flexible, 1.0f);
      const float share = spare * c.flexible / flexible;
      // A child whose size the group does not control keeps it, and takes its share as space around it.
      if (Controls(axis)) sizes[i] += share;
    }
  } else if (spare > 0) {
    pos += spare * align;
  }
  const float step = !Controls(axis) && Expands(axis) && !children.empty() && spare > 0
                         ? spare / static_cast<float>(children.size())
                         : 0;
  for (size_t i = 0; i < children.size(); ++i) {
    children[i]->SetInsetAndSize(axis, pos + step * 0.5f, sizes[i]);
    pos += sizes[i] + step + _spacing;
  }
}

glm::ivec2 GridLayoutGroup::Cells(size_t count) const {
  const int n = static_cast<int>(count);
  int cols = 1;
  if (_constraint == GridConstraint::FixedColumnCount) {
    cols = std::max(1, _constraintCount);
  } else if (_constraint == GridConstraint::FixedRowCount) {
    cols = std::max(1, (n + std::max(1, _constraintCount) - 1) / std::max(1, _constraintCount));
  } else if (const Rect* own = OwnRect()) {
    const float width = own->Size().x - PaddingAlong(0);
    cols = std::max(1, static_cast<int>(std::floor((width + _spacing.x + 1e-3f) / (_cellSize.x + _spacing.x))));
  }
  cols = std::max(1, std::min(cols, std::max(n, 1)));
  return {cols, (n + cols - 1) / cols};
}

void GridLayoutGroup::CalculateLayout(int axis) {
  const size_t n = Children().size();
  int cells;
  if (axis == 0) {
    cells = _constraint == GridConstraint::FixedColumnCount ? _constraintCount
            : _constraint == GridConstraint::FixedRowCount
                ? Cells(n).x
                : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  } else {
    cells = Cells(n).y;
  }
  cells = std::max(cells, 0);
  const float size = PaddingAlong(axis) + _cellSize[axis] * cells + _spacing[axis] * std::max(0, cells - 1);
  _sizes[axis] = {size, size, 0};
}

void GridLayoutGroup::Arrange(int axis) {
  const Rect* own = OwnRect();
  if (!own) return;
  const auto children = Children();
  const glm::ivec2 cells = Cells(children.size());
  const int count = axis == 0 ? cells.x : cells.y;
  const float used = _cellSize[axis] * count + _spacing[axis] * std::max(0, count - 1);
  const float start = PaddingStart(axis) + (own->Size()[axis] - PaddingAlong(axis) - used) * AlignAlong(axis);
  for (size_t i = 0; i < children.size(); ++i) {
    const int index = axis == 0 ? static_cast<int>(i) % cells.x : static_cast<int>(i) / cells.x;
    children[i]->SetInsetAndSize(axis, start + index * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
  }
}

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
  Rect* own = OwnRect();
  if (mode == FitMode::Unconstrained || !own) return;
  const LayoutSizes s = SizesOf(GetSceneObject(), axis);
  own->SetSize(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

}  // namespace engine
