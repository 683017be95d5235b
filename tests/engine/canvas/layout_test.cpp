/*
 * Checks where UI rects land in screen pixels, with y growing upwards, so the top of a 1080 x 1920
 * canvas is y 1920. A test builds a canvas and elements through the fixture, sets up their
 * components, runs Frames() so that layout takes effect, then compares RectOf() or a component's
 * answers with numbers worked out by hand. Anchors, sizes and spacings are given in reference
 * pixels, and the canvas scale turns them into screen pixels. Changes made after the first layout
 * need another Frames() before they are read.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/layout.h"

namespace {

using engine::PixelRect;

// The tolerance of 0.01 px absorbs float rounding from scales such as 2/3. A failure in here is
// reported at the helper's own line, so tests that loop over cases add a SCOPED_TRACE to tell
// which case failed.
void ExpectRect(const PixelRect& r, glm::vec2 min, glm::vec2 max) {
  EXPECT_NEAR(r.min.x, min.x, 0.01f);
  EXPECT_NEAR(r.min.y, min.y, 0.01f);
  EXPECT_NEAR(r.max.x, max.x, 0.01f);
  EXPECT_NEAR(r.max.y, max.y, 0.01f);
}

// One screen with the scale and button place expected on it. The mode comes last and has a
// default, so rows that test the plain match value can leave it out.
struct ScreenCase {
  glm::vec2 screen;
  float match;
  float scale;
  glm::vec2 buttonMin, buttonMax;  // screen pixels
  engine::ScreenMatchMode mode = engine::ScreenMatchMode::MatchWidthOrHeight;
};

class CanvasLayout : public CanvasTest {};

// The scale comes from two ratios, screen width / 1080 and screen height / 1920. A match of 0
// takes the width: 540 / 1080 = 0.5. A match of 0.5 takes their geometric mean: on 1280 x 720 the
// ratios are 1.185 and 0.375, and the root of their product is 2/3, where a plain average would
// give 0.78. That makes the canvas 1920 x 1080, which is where 1870 and 1030 come from.
TEST_F(CanvasLayout, AnchorsAndScalerPlaceRectsOnScreensOfEveryShape) {
  const ScreenCase cases[] = {
      {{540, 960}, 0, 0.5f, {415, 885}, {515, 935}},
      {{1080, 2400}, 0, 1, {830, 2250}, {1030, 2350}},
      {{1280, 720}, 0.5f, 2.0f / 3, {1670 * 2.0f / 3, 930 * 2.0f / 3}, {1870 * 2.0f / 3, 1030 * 2.0f / 3}},
      // Expand takes the smaller ratio whatever the match: width on a tall phone, height in landscape, where the
      // canvas is 3413.33 x 1920 and the corner button sits 50 reference pixels in from the right edge.
      {{1080, 2400}, 1, 1, {830, 2250}, {1030, 2350}, engine::ScreenMatchMode::Expand},
      {{1280, 720},
       0,
       0.375f,
       {1280 - 250 * 0.375f, 720 - 150 * 0.375f},
       {1280 - 50 * 0.375f, 720 - 50 * 0.375f},
       engine::ScreenMatchMode::Expand},
      // Shrink takes the larger: height on the tall phone (a canvas 864 wide), width in landscape.
      {{1080, 2400},
       0,
       1.25f,
       {1080 - 312.5f, 2400 - 187.5f},
       {1080 - 62.5f, 2400 - 62.5f},
       engine::ScreenMatchMode::Shrink},
      {{1280, 720},
       1,
       1280.0f / 1080,
       {1280 - 250 * 1280.0f / 1080, 720 - 150 * 1280.0f / 1080},
       {1280 - 50 * 1280.0f / 1080, 720 - 50 * 1280.0f / 1080},
       engine::ScreenMatchMode::Shrink},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    auto& root = MakeCanvas(c.screen, c.match);
    // The mode is set before the first Frames() of this canvas, so the scale read below already
    // follows it.
    root.GetComponent<engine::CanvasScaler>()->SetScreenMatchMode(c.mode);
    // Stretched with a 20 px margin; a 200 x 100 button 50 px in from the top-right corner.
    auto& panel = Element(root, "Panel", {0, 0}, {1, 1}, {0, 0}, {-40, -40});
    auto& button = Element(root, "Button", {1, 1}, {1, 1}, {-50, -50}, {200, 100}, {1, 1});
    Frames();
    EXPECT_NEAR(root.GetComponent<engine::Canvas>()->ScaleFactor(), c.scale, 1e-4f);
    // A size of -40 on a stretched element takes 20 off each side. At scale 0.5 that is 10 px, so
    // on 540 x 960 the panel runs from (10, 10) to (530, 950).
    ExpectRect(RectOf(panel), glm::vec2(20 * c.scale), c.screen - 20 * c.scale);
    ExpectRect(RectOf(button), c.buttonMin, c.buttonMax);
    // The canvas goes before the next case builds its own, so no two cases share the screen.
    world().Destroy(root);
    Frames();
  }
}

TEST_F(CanvasLayout, ChildrenNestAndTheTransformMovesScalesAndTurnsAboutThePivot) {
  auto& root = MakeCanvas();
  auto& parent = Element(root, "Parent", {0, 0}, {0, 0}, {100, 100}, {400, 400}, {0, 0});
  // Anchors from 0.5 to 1 with no extra size give the child the upper right quarter of its parent.
  // The parent spans 100 to 500, so the child spans 300 to 500 and is 200 x 200.
  auto& child = Element(parent, "Child", {0.5f, 0.5f}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
  Frames();
  ExpectRect(RectOf(child), {300, 300}, {500, 500});

  // With its pivot at its lower left corner, the child moves to (310, 280) and grows from there:
  // 200 x 2 = 400 wide and 200 x 0.5 = 100 tall.
  child.GetTransform().SetLocalPosition({10, -20, 0});
  child.GetTransform().SetLocalScale({2, 0.5f, 1});
  Frames();
  ExpectRect(RectOf(child), {310, 280}, {710, 380});

  child.GetTransform().SetLocalScale({1, 1, 1});
  // A quarter turn counterclockwise about (310, 280) sends the width up and the height to the
  // left, so x now runs from 310 - 200 = 110 to 310.
  child.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  Frames();
  ExpectRect(RectOf(child), {110, 280}, {310, 480});
}

// The three answers are separate tests, not one state. A rect that matches the screen exactly is
// both on it and covering it, one that crosses an edge without filling the screen is none of the
// three, and one with no overlap is off.
TEST_F(CanvasLayout, RectsTellWhetherTheyLieOnCoverOrMissTheScreen) {
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, position, size;
    bool on, covers, off;
  };
  // A 1280 x 720 screen: the canvas is 1920 reference pixels tall and 3413 wide.
  const Case cases[] = {
      {"whole canvas", {0, 0}, {1, 1}, {0, 0}, {0, 0}, true, true, false},
      {"inset panel", {0, 0}, {1, 1}, {0, 0}, {-40, -40}, true, false, false},
      {"column", {0.5f, 0}, {0.5f, 1}, {0, 0}, {1080, 0}, true, false, false},
      {"column and 3000 each side", {0, 0}, {1, 1}, {0, 0}, {6000, 0}, false, true, false},
      {"half past the left edge", {0, 0.5f}, {0, 0.5f}, {0, 0}, {200, 200}, false, false, false},
      {"beyond the left edge", {0, 0.5f}, {0, 0.5f}, {-101, 0}, {200, 200}, false, false, true},
      {"above the top", {0.5f, 1}, {0.5f, 1}, {0, 150}, {200, 200}, false, false, true},
  };
  // A match of 1 scales by height alone: 720 / 1920 = 0.375, and 1280 / 0.375 gives the width of
  // 3413.
  auto& root = MakeCanvas({1280, 720}, 1);
  // The elements are found again by name below, so the names in the table must differ. The default
  // pivot is the centre: at position -101 a rect 200 wide ends 1 reference pixel short of the left
  // edge.
  for (const Case& c : cases) Element(root, c.name, c.anchorMin, c.anchorMax, c.position, c.size);
  Frames();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* rect = root.Find(c.name)->GetComponent<engine::Rect>();
    EXPECT_EQ(rect->OnScreen(), c.on);
    EXPECT_EQ(rect->CoversScreen(), c.covers);
    EXPECT_EQ(rect->OffScreen(), c.off);
  }
}

TEST_F(CanvasLayout, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
  auto& root = MakeCanvas();
  auto& list = Element(root, "List", {0, 1}, {0, 1}, {0, 0}, {300, 400}, {0, 1});  // top-left corner
  auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
  // The order is left, right, top, bottom, as the expected rects show: x starts at 10 and ends at
  // 300 - 20 = 280, and the first item starts 30 below the top.
  group.SetPadding({10, 20, 30, 0});
  group.SetSpacing(5);
  group.SetControlChildSize(true, true);
  // Width is expanded and height is not, so the items fill the 270 px between the paddings while
  // their heights stay at the preferred 50 and 30.
  group.SetChildForceExpand(true, false);
  for (float h : {50.0f, 30.0f}) {
    auto& item = Box(list, "Item", {0, 0}, {10, 10});
    item.AddComponent<engine::LayoutElement>().SetPreferred({-1, h});
  }
  auto& ignored = Box(list, "Ignored", {0, 0}, {10, 10});
  // An inactive child takes neither a slot nor spacing. If it counted, the preferred height below
  // would hold a second gap of 5.
  ignored.SetActive(false);
  Frames();
  const auto& items = list.Children();
  // Top of the list at y 1920; 30 px of top padding, then 50, 5 of spacing, 30. Width 300 - 10 - 20.
  ExpectRect(RectOf(*items[0]), {10, 1840}, {280, 1890});
  ExpectRect(RectOf(*items[1]), {10, 1805}, {280, 1835});
  // Axis 1 is the vertical one. The last 30 is the second item's height, as the bottom padding is
  // 0.
  EXPECT_FLOAT_EQ(group.Sizes(1).preferred, 30 + 50 + 5 + 30);

  group.SetControlChildSize(false, false);
  group.SetChildForceExpand(false, false);
  group.SetChildAlignment(engine::Alignment::LowerRight);
  // While the group controlled them the items were 270 wide, so they are given a size of their own
  // again before the next layout.
  for (const auto& item : items) item->GetComponent<engine::Rect>()->SetSizeDelta({10, 10});
  Frames();
  // The children keep their size (10 x 10) and sit at the bottom-right of the padded area.
  ExpectRect(RectOf(*items[1]), {270, 1520}, {280, 1530});
  ExpectRect(RectOf(*items[0]), {270, 1535}, {280, 1545});
}

TEST_F(CanvasLayout, HorizontalGroupSharesSpareWidthByFlexibility) {
  auto& root = MakeCanvas();
  auto& row = Element(root, "Row", {0, 0}, {0, 0}, {0, 0}, {500, 100}, {0, 0});
  auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
  group.SetSpacing(10);
  group.SetControlChildSize(true, true);
  auto& a = Box(row, "A", {0, 0}, {0, 0});
  a.AddComponent<engine::LayoutElement>().SetPreferred({100, 40});
  auto& b = Box(row, "B", {0, 0}, {0, 0});
  auto& be = b.AddComponent<engine::LayoutElement>();
  be.SetPreferred({90, 40});
  // Only B is flexible, so all the spare width goes to it: 500 - 100 - 10 - 90 = 300. A keeps its
  // preferred 100 x 40 and stays at the top of the row.
  be.SetFlexible({1, 1});
  Frames();
  // B takes the 300 px left over: 90 + 300. Its flexible height fills the row.
  ExpectRect(RectOf(a), {0, 60}, {100, 100});
  ExpectRect(RectOf(b), {110, 0}, {500, 100});
}

TEST_F(CanvasLayout, GridFillsRowsAndAFitterSizesItsParentToTheGrid) {
  auto& root = MakeCanvas();
  auto& grid = Element(root, "Grid", {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 1});
  auto& g = grid.AddComponent<engine::GridLayoutGroup>();
  g.SetCellSize({100, 100});
  g.SetSpacing({10, 10});
  g.SetPadding({5, 5, 5, 5});
  g.SetConstraint(engine::GridConstraint::FixedColumnCount, 3);
  // The grid object starts at zero size and gets both sides from the grid's preferred size. Its
  // pivot is the top-left corner, so it grows right and down while its top stays at 1920.
  grid.AddComponent<engine::ContentSizeFitter>().SetFit(engine::FitMode::PreferredSize, engine::FitMode::PreferredSize);
  // Seven cells in three columns need a third row with a single cell. Their own size of 1 x 1
  // gives way to the cell size.
  for (int i = 0; i < 7; ++i) Box(grid, "Cell", {0, 0}, {1, 1});
  Frames();
  // 3 columns, 3 rows: 5 + 3 x 100 + 2 x 10 + 5 = 330 both ways.
  ExpectRect(RectOf(grid), {0, 1920 - 330}, {330, 1920});
  // Cells fill row by row. Index 4 is row 1, column 1, so it starts 5 + 110 = 115 from the left
  // and the top; index 6 is row 2, column 0, 5 + 220 = 225 from the top.
  ExpectRect(RectOf(*grid.Children()[4]), {115, 1920 - 215}, {215, 1920 - 115});
  ExpectRect(RectOf(*grid.Children()[6]), {5, 1920 - 325}, {105, 1920 - 225});
}

TEST_F(CanvasLayout, AFitterSizesALabelToItsText) {
  auto& root = MakeCanvas();
  auto& o = Element(root, "Title", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0});
  auto& label = o.AddComponent<engine::Label>();
  label.SetText("Victory");
  // Without wrapping, the preferred width is that of the whole text on one line, and the starting
  // size of 10 x 10 cannot break it up.
  label.SetWrap(false);
  o.AddComponent<engine::ContentSizeFitter>().SetFit(engine::FitMode::PreferredSize, engine::FitMode::PreferredSize);
  Frames();
  const glm::vec2 size = o.GetComponent<engine::Rect>()->Size();
  EXPECT_NEAR(size.x, label.PreferredSize(0), 0.01f);
  EXPECT_GT(size.x, 100);
  EXPECT_GT(size.y, 40);  // a line of 48 px text
  EXPECT_LT(size.y, 80);
}

}  // namespace
