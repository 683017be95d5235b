#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/text_layout.h"
#include "engine/scene/component.h"

namespace engine {

class Rect;
class SceneObject;

/// What an element asks of the layout groups along one axis, in reference pixels.
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  // share of the space left over; 0 takes none
};

/// The sizes that the components of `object` ask for along `axis` (0 x, 1 y): the largest of the graphics' and
/// groups' wishes, overridden by a LayoutElement.
LayoutSizes SizesOf(const SceneObject& object, int axis);

/// Overrides an element's sizes for the layout groups; a negative value leaves that size to the other components.
class LayoutElement final : public Component {
  DESCRIBED(LayoutElement);

 public:
  bool IgnoreLayout() const { return _ignoreLayout; }
  glm::vec2 Min() const { return _minSize; }
  glm::vec2 Preferred() const { return _preferredSize; }
  glm::vec2 Flexible() const { return _flexibleSize; }
  void SetPreferred(glm::vec2 v) { _preferredSize = v; }
  void SetFlexible(glm::vec2 v) { _flexibleSize = v; }

 private:
  bool _ignoreLayout = false;
  glm::vec2 _minSize{-1};
  glm::vec2 _preferredSize{-1};
  glm::vec2 _flexibleSize{-1};
};

/// Something the layout pass asks to size things: first along x for the whole tree, then along y (so that text
/// can wrap at its final width before its height is asked).
class LayoutController : public Component {
  DESCRIBED(LayoutController);

 public:
  /// Works out this element's own wishes along an axis, once its children have.
  virtual void CalculateLayout(int axis) {}
  virtual LayoutSizes Sizes(int axis) const { return {-1, -1, -1}; }
  virtual void SetLayoutHorizontal() {}
  virtual void SetLayoutVertical() {}

 protected:
  LayoutController() = default;
  Rect* OwnRect() const;
};

/// Base of the groups that place their active children (those with a Rect and not ignoring layout).
class LayoutGroup : public LayoutController {
  DESCRIBED(LayoutGroup);

 public:
  LayoutSizes Sizes(int axis) const override { return _sizes[axis]; }
  void SetPadding(glm::vec4 leftRightTopBottom) { _padding = leftRightTopBottom; }
  void SetChildAlignment(Alignment a) { _childAlignment = a; }
  glm::vec4 PaddingLRTB() const { return _padding; }

 protected:
  LayoutGroup() = default;
  std::vector<Rect*> Children() const;
  float PaddingAlong(int axis) const { return axis == 0 ? _padding.x + _padding.y : _padding.z + _padding.w; }
  float PaddingStart(int axis) const { return axis == 0 ? _padding.x : _padding.z; }
  /// 0, 0.5 or 1: where leftover space puts the children along an axis (x from the left, y from the top).
  float AlignAlong(int axis) const {
    return (axis == 0 ? AlignColumn(_childAlignment) : AlignRow(_childAlignment)) * 0.5f;
  }

  glm::vec4 _padding{0};  // left, right, top, bottom
  Alignment _childAlignment = Alignment::UpperLeft;
  LayoutSizes _sizes[2];
};

/// Children in a row (x) or a column (y).
class LinearLayoutGroup : public LayoutGroup {
  DESCRIBED(LinearLayoutGroup);

 public:
  void CalculateLayout(int axis) override;
  void SetLayoutHorizontal() override { Arrange(0); }
  void SetLayoutVertical() override { Arrange(1); }
  float Spacing() const { return _spacing; }
  void SetSpacing(float s) { _spacing = s; }
  void SetControlChildSize(bool width, bool height) {
    _controlChildWidth = width;
    _controlChildHeight = height;
  }
  void SetChildForceExpand(bool width, bool height) {
    _childForceExpandWidth = width;
    _childForceExpandHeight = height;
  }

 protected:
  explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}
  void Arrange(int axis);
  bool Controls(int axis) const { return axis == 0 ? _controlChildWidth : _controlChildHeight; }
  bool Expands(int axis) const { return axis == 0 ? _childForceExpandWidth : _childForceExpandHeight; }

  float _spacing = 0;  // between neighbours, reference pixels
  bool _controlChildWidth = false;
  bool _controlChildHeight = false;
  bool _childForceExpandWidth = false;
  bool _childForceExpandHeight = false;

 private:
  int _mainAxis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
  DESCRIBED(HorizontalLayoutGroup);

 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
  DESCRIBED(VerticalLayoutGroup);

 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Children in cells of one size, filled row by row from the top-left.
class GridLayoutGroup final : public LayoutGroup {
  DESCRIBED(GridLayoutGroup);

 public:
  void CalculateLayout(int axis) override;
  void SetLayoutHorizontal() override { Arrange(0); }
  void SetLayoutVertical() override { Arrange(1); }
  glm::vec2 Spacing() const { return _spacing; }
  void SetSpacing(glm::vec2 s) { _spacing = s; }
  glm::vec2 CellSize() const { return _cellSize; }
  void SetCellSize(glm::vec2 s) { _cellSize = s; }
  GridConstraint Constraint() const { return _constraint; }
  void SetConstraint(GridConstraint c, int count) {
    _constraint = c;
    _constraintCount = count;
  }
  int ConstraintCount() const { return _constraintCount; }

 private:
  void Arrange(int axis);
  /// Columns and rows for `count` children in the current width.
  glm::ivec2 Cells(size_t count) const;

  glm::vec2 _cellSize{100};
  glm::vec2 _spacing{0};  // between columns (x) and rows (y)
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its own rectangle to its content's wishes along the axes it fits.
class ContentSizeFitter : public LayoutController {
  DESCRIBED(ContentSizeFitter);

 public:
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  void SetFit(FitMode horizontal, FitMode vertical) {
    _horizontalFit = horizontal;
    _verticalFit = vertical;
  }

 protected:
  void Fit(int axis);

  FitMode _horizontalFit = FitMode::Unconstrained;
  FitMode _verticalFit = FitMode::Unconstrained;
};

template <>
struct EnumNames<GridConstraint> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<GridConstraint, const char*> kValues[] = {
      {GridConstraint::Flexible, "Flexible"},
      {GridConstraint::FixedColumnCount, "FixedColumnCount"},
      {GridConstraint::FixedRowCount, "FixedRowCount"}};
};
template <>
struct EnumNames<FitMode> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<FitMode, const char*> kValues[] = {{FitMode::Unconstrained, "Unconstrained"},
                                                                {FitMode::MinSize, "MinSize"},
                                                                {FitMode::PreferredSize, "PreferredSize"}};
};

}  // namespace engine
