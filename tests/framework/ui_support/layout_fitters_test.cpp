/*
 * Builds small object trees from JSON and checks the sizes that three fitters write to their
 * rects: one caps a preferred size, one sizes a grid along its constrained axis, one adds up a
 * vertical list. The first works through layout passes, so a test runs a frame, changes a limit or
 * forces a rebuild before it reads the size. The other two are driven by calls to FitToContent.
 * Starting sizes differ from the fitted ones, so an untouched axis can be told from a written one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/canvas/layout.h"
#include "engine/canvas/rect.h"
#include "framework/ui_support/custom_content_size_fitter.h"
#include "framework/ui_support/layout_size_fitters.h"
#include "framework/ui_support/ui_support_fixture.h"

namespace {

// The object must have a Rect, since the result is used without a null check.
glm::vec2 SizeDeltaOf(const engine::SceneObject& o) { return o.GetComponent<engine::Rect>()->SizeDelta(); }

class LayoutFitters : public UiSupportTest {
 protected:
  /// A canvas holding "Box", whose content asks for `content` through a layout element, fitted both ways.
  engine::SceneObject& FittedBox(glm::vec2 content, bool limitWidth, bool limitHeight) {
    // Returns the canvas, so callers look up "Box" themselves. The JSON gives no maximum, so the
    // fitter's default of 500 on each axis applies.
    return Make(fmt::format(R"({{ "name": "Canvas", "components": [ {{ "$type": "Rect" }}, {{ "$type": "Canvas" }} ],
      "children": [ {{ "name": "Box", "components": [
        {{ "$type": "Rect", "_sizeDelta": [10, 10] }},
        {{ "$type": "LayoutElement", "_preferredSize": [{}, {}] }},
        {{ "$type": "CustomContentSizeFitter", "_horizontalFit": "PreferredSize", "_verticalFit": "PreferredSize",
           "_limitWidth": {}, "_limitHeight": {} }} ] }} ] }})",
                            content.x, content.y, limitWidth, limitHeight));
  }
};

TEST_F(LayoutFitters, TheCustomFitterCutsTheFittedSizeToItsLimits) {
  struct Case {
    glm::vec2 content;
    bool limitWidth, limitHeight;
    glm::vec2 expected;
  };
  // Each axis is cut on its own: 620 x 700 becomes 500 x 500 with both limits, while 300 x 700
  // with only the height limited becomes 300 x 500.
  const Case cases[] = {
      {{620, 300}, true, false, {500, 300}},   // too wide: cut
      {{480, 300}, true, false, {480, 300}},   // within the limit: as fitted
      {{620, 700}, false, false, {620, 700}},  // no limits
      {{620, 700}, true, true, {500, 500}},   {{300, 700}, false, true, {300, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.content.x << " x " << c.content.y);
    auto& root = FittedBox(c.content, c.limitWidth, c.limitHeight);
    Frames();
    const auto& box = *root.Find("Box");
    EXPECT_EQ(SizeDeltaOf(box), c.expected);
    EXPECT_EQ(box.GetComponent<engine::Rect>()->Size(), c.expected);
    world().Destroy(root);
    Frames();
  }
}

TEST_F(LayoutFitters, ChangingALimitRelaysOutAtOnceAndAnEqualValueDoesNot) {
  auto& box = *FittedBox({620, 300}, true, false).Find("Box");
  Frames();
  ASSERT_EQ(SizeDeltaOf(box).x, 500);
  auto& fitter = *box.GetComponent<game::CustomContentSizeFitter>();
  // The content grows; only a layout pass would notice.
  box.GetComponent<engine::LayoutElement>()->SetPreferred({900, 400});
  // Both calls repeat the current values. The height staying at 300 instead of the new 400 proves
  // that no pass ran.
  fitter.SetMaxWidth(500);
  fitter.SetLimitWidth(true);
  EXPECT_EQ(SizeDeltaOf(box), glm::vec2(500, 300));
  // The new limit lays out without a frame: the width is 900 cut to 700. The unlimited height
  // catches up to 400 in the same pass.
  fitter.SetMaxWidth(700);
  EXPECT_EQ(SizeDeltaOf(box), glm::vec2(700, 400));
  fitter.SetLimitWidth(false);
  EXPECT_EQ(SizeDeltaOf(box), glm::vec2(900, 400));
  box.GetComponent<engine::LayoutElement>()->SetPreferred({1000, 450});
  // New content alone changes no limit, so the rebuild has to be asked for.
  fitter.ForceRebuild();
  EXPECT_EQ(SizeDeltaOf(box), glm::vec2(1000, 450));
}

class GridFitter : public LayoutFitters {
 protected:
  // Each call makes a new grid and points `_root` at it. The size 77 x 88 marks an axis that the
  // fitter left alone, and "." makes the fitter refer to its own object.
  game::GridLayoutSizeFitter& Grid(const std::string& constraint, int count) {
    _root = &Make(fmt::format(R"({{ "name": "Grid", "components": [
      {{ "$type": "Rect", "_sizeDelta": [77, 88] }},
      {{ "$type": "GridLayoutGroup", "_cellSize": [120, 100], "_spacing": [20, 10], "_padding": [3, 4, 5, 6],
         "_constraint": "{}", "_constraintCount": {} }},
      {{ "$type": "GridLayoutSizeFitter", "_gridLayout": ".", "_gridTransform": "." }} ] }})",
                              constraint, count));
    return *_root->GetComponent<game::GridLayoutSizeFitter>();
  }
  // Grid must have been called first, because `_root` is null until then.
  glm::vec2 Size() const { return SizeDeltaOf(*_root); }

 private:
  engine::SceneObject* _root = nullptr;
};

TEST_F(GridFitter, SizesTheConstrainedAxisToTheLinesTheElementsNeed) {
  struct Case {
    const char* constraint;
    int elements;
    glm::vec2 expected;
  };
  // The line count is rounded up, and spacing counts once per line, including the last. So 7
  // elements in 3 columns give 300 + 30 + 11 = 341, and 6 give 200 + 20 + 11 = 231. With 3 rows, 7
  // elements give a width of 360 + 60 + 7 = 427.
  const Case cases[] = {
      // 3 columns: 7 elements take 3 rows of 100 with 10 below each, between margins 5 and 6.
      {"FixedColumnCount", 7, {77, 3 * 100 + 3 * 10 + 5 + 6}},
      {"FixedColumnCount", 6, {77, 2 * 100 + 2 * 10 + 11}},
      {"FixedColumnCount", 0, {77, 11}},   // the margins alone
      {"FixedColumnCount", -1, {77, 88}},  // unchanged
      // 3 rows: 7 elements take 3 columns of 120 with 20 after each, between margins 3 and 4.
      {"FixedRowCount", 7, {3 * 120 + 3 * 20 + 3 + 4, 88}},
      {"FixedRowCount", 1, {120 + 20 + 7, 88}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.constraint << " " << c.elements);
    Grid(c.constraint, 3).FitToContent(c.elements);
    EXPECT_EQ(Size(), c.expected);
  }
}

TEST_F(GridFitter, AFlexibleGridIsAnError) {
  auto& fitter = Grid("Flexible", 3);
  // The exception comes before anything is written, so the size keeps its starting value. A
  // negative count returns before the constraint matters, so it does not throw even here.
  EXPECT_THROW(fitter.FitToContent(4), std::out_of_range);
  EXPECT_EQ(Size(), glm::vec2(77, 88));
  EXPECT_NO_THROW(fitter.FitToContent(-1));
}

TEST_F(LayoutFitters, TheVerticalFitterSumsEverythingActiveBelowTheList) {
  // Icon and Hidden start inactive, so at first only A and B count. The list's own height of 1 is
  // replaced, and its width of 300 is kept.
  auto& list = Make(R"({ "name": "List", "components": [
      { "$type": "Rect", "_sizeDelta": [300, 1] },
      { "$type": "VerticalLayoutGroup", "_spacing": 10 },
      { "$type": "VerticalLayoutSizeFitter", "_layoutGroup": ".", "_layoutTransform": "." } ],
    "children": [
      { "name": "A", "components": [ { "$type": "Rect", "_sizeDelta": [300, 50] } ] },
      { "name": "B", "components": [ { "$type": "Rect", "_sizeDelta": [300, 50] } ],
        "children": [ { "name": "Icon", "active": false, "components": [ { "$type": "Rect", "_sizeDelta": [20, 20] } ] } ] },
      { "name": "Hidden", "active": false, "components": [ { "$type": "Rect", "_sizeDelta": [300, 70] } ] } ] })");
  auto& fitter = *list.GetComponent<game::VerticalLayoutSizeFitter>();
  fitter.FitToContent();
  // Spacing follows each counted element, including the last: 100 + 20 = 120.
  EXPECT_EQ(SizeDeltaOf(list), glm::vec2(300, 50 + 50 + 2 * 10));

  // A grandchild counts with its own spacing.
  list.Find("B/Icon")->SetActive(true);
  fitter.FitToContent();
  EXPECT_EQ(SizeDeltaOf(list), glm::vec2(300, 120 + 20 + 10));

  // The group's top and bottom margins add; its side margins do not.
  list.GetComponent<engine::VerticalLayoutGroup>()->SetPadding({7, 7, 4, 6});
  // Swaps which elements are active, to show that each fit reads the tree afresh. Without Icon and
  // with Hidden, the sum is 170 + 30 + 10 = 210.
  list.Find("B/Icon")->SetActive(false);
  list.Find("Hidden")->SetActive(true);
  fitter.FitToContent();
  EXPECT_EQ(SizeDeltaOf(list), glm::vec2(300, 50 + 50 + 70 + 3 * 10 + 4 + 6));
}

}  // namespace
