/*
 * Checks how a canvas gathers its elements into draw calls. Each test builds a small tree with the
 * fixture's helpers, runs a frame so the lists are built, then reads the batches, their index
 * counts and their clip rectangles. Between them the tests cover many elements sharing one batch,
 * a mask that forces splits, and a hidden group that leaves nothing to draw.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"

namespace {

class CanvasBatching : public CanvasTest {};

TEST_F(CanvasBatching, AHundredImagesAndLabelsTakeAFewDrawCalls) {
  auto& root = MakeCanvas();
  const char* sprites[] = {"sprites/panel", "sprites/button_round", "sprites/icon_star", ""};
  for (int i = 0; i < 100; ++i) {
    // Each card: a picture and a label over it, interleaved as a screen of buttons is.
    auto& card = Box(root, "Card", {-450 + (i % 10) * 100.0f, -900 + (i / 10) * 180.0f}, {90 + i % 3 * 10.0f, 90});
    auto& image = Picture(card, glm::vec4(1), sprites[i % 4]);
    if (i % 4 == 0) {
      image.SetImageType(engine::ImageType::Sliced);
      image.SetBorder(glm::vec4(32));
    }
    auto& text = Element(card, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& label = text.AddComponent<engine::Label>();
    label.SetText(i % 2 ? "<b>Buy</b> " + std::to_string(i) : "<color=#ffcc00>Lv</color> " + std::to_string(i));
    label.SetSize(28);
  }
  Frames();
  const auto& lists = canvas().DrawLists();
  ASSERT_EQ(lists.size(), 1u);
  // A quad takes six indices, so this asks for at least 200 quads, the equal of one per picture
  // and one per label.
  EXPECT_GE(lists[0].indices.size(), 6u * 200);
  EXPECT_LE(canvas().DrawCallCount(), 20u);
  EXPECT_EQ(canvas().DrawCallCount(), 1u);  // one shared atlas page, nothing clipped
  for (const auto& b : lists[0].batches) {
    ASSERT_NE(b.texture, nullptr);
    EXPECT_GT(b.texture->version, 0u);
    EXPECT_FALSE(b.clip.has_value());
  }
  // A second frame draws the same without touching the atlas.
  const uint64_t version = lists[0].batches[0].texture->version;
  Frames();
  EXPECT_EQ(canvas().DrawLists()[0].batches[0].texture->version, version);
}

TEST_F(CanvasBatching, AMaskSplitsABatchOnlyForWhatItCuts) {
  auto& root = MakeCanvas();
  Picture(Box(root, "Before", {0, 400}, {100, 100}));
  auto& view = Box(root, "View", {0, 0}, {300, 300});
  view.AddComponent<engine::RectMask>();
  Picture(Box(view, "Whole", {0, 0}, {100, 100}));  // inside the mask: no scissor needed
  // The view reaches from -150 to 150 and this box from 100 to 200 in y, so its upper half must be
  // cut.
  Picture(Box(view, "Cut", {0, 150}, {100, 100}));  // crosses its top edge
  Picture(Box(root, "After", {0, -400}, {100, 100}));
  Frames();
  const auto& batches = canvas().DrawLists().at(0).batches;
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_FALSE(batches[0].clip.has_value());
  EXPECT_EQ(batches[0].indexCount, 12u);  // Before and Whole
  EXPECT_TRUE(batches[1].clip.has_value());
  // After lies outside the mask and needs no clip, but it is drawn later than Cut, so it gets a
  // batch of its own instead of joining the first.
  EXPECT_FALSE(batches[2].clip.has_value());
}

TEST_F(CanvasBatching, AFadedOutGroupDrawsNothing) {
  auto& root = MakeCanvas();
  auto& group = Box(root, "Hidden", {0, 0}, {100, 100});
  group.AddComponent<engine::CanvasGroup>().SetAlpha(0);
  Picture(group);
  Picture(Box(group, "Child", {0, 0}, {50, 50}));
  Frames();
  // The canvas still has its draw list, which is why at(0) succeeds; the list is merely empty.
  EXPECT_TRUE(canvas().DrawLists().at(0).indices.empty());
  EXPECT_EQ(canvas().DrawCallCount(), 0u);
}

}  // namespace
