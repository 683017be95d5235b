/*
 * Checks what a canvas draws and which elements lie under a screen point, and that both agree on
 * order, clipping and visibility. Tests build elements with pictures, run Frames(), then read the
 * draw lists and the pick results of the same canvas system. Drawing runs from back to front and
 * picking from front to back, so the two expected orders are opposites. Elements that only group
 * or clip carry no picture and do not turn up in the picks.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"

namespace {

using engine::Component;

class CanvasPicking : public CanvasTest {
 protected:
  // Keeps the order of PickAll, front element first, so tests can compare stacking as well as
  // hits.
  std::vector<std::string> PickedNames(glm::vec2 at) {
    std::vector<std::string> names;
    for (Component* c : canvas().PickAll(at)) names.push_back(c->GetSceneObject().Name());
    return names;
  }
  /// The colours of the quads in drawing order, one per quad.
  std::vector<glm::u8vec4> QuadColours(size_t list = 0) {
    // A quad takes six indices, so every sixth index starts a new one, and the vertex it points to
    // stands for the quad's colour. This holds only while the list contains nothing but quads.
    // at() throws if there is no such list.
    std::vector<glm::u8vec4> out;
    const auto& l = canvas().DrawLists().at(list);
    for (size_t i = 0; i < l.indices.size(); i += 6) out.push_back(l.vertices[l.indices[i]].colour);
    return out;
  }
};

TEST_F(CanvasPicking, LaterSiblingsDrawOverAndArePickedFirst) {
  auto& root = MakeCanvas();
  Picture(Element(root, "Back", {0, 0}, {1, 1}, {0, 0}, {0, 0}), {0, 0, 1, 1});
  Picture(Box(root, "A", {0, 0}, {200, 200}), {1, 0, 0, 1});
  // A covers x 440 to 640 and B covers 540 to 740. The point at x 590 is therefore on both, and
  // the one at 460 on A alone.
  auto& b = Box(root, "B", {100, 0}, {200, 200});
  Picture(b, {0, 1, 0, 1});
  Frames();
  EXPECT_EQ(QuadColours(), (std::vector<glm::u8vec4>{{0, 0, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}}));
  const glm::vec2 centre(540, 960);
  EXPECT_EQ(PickedNames(centre + glm::vec2(50, 0)), (std::vector<std::string>{"B", "A", "Back"}));
  EXPECT_EQ(PickedNames(centre - glm::vec2(80, 0)), (std::vector<std::string>{"A", "Back"}));

  b.SetActive(false);
  Frames();
  EXPECT_EQ(PickedNames(centre + glm::vec2(50, 0)), (std::vector<std::string>{"A", "Back"}));
  b.SetActive(true);
  // B is active again here, so its absence from the picks now comes from the raycast flag alone.
  b.GetComponent<engine::Image>()->SetRaycastTarget(false);
  Frames();
  EXPECT_EQ(PickedNames(centre + glm::vec2(50, 0)), (std::vector<std::string>{"A", "Back"}));
}

TEST_F(CanvasPicking, AMaskClipsDrawingAndPickingOfItsChildren) {
  auto& root = MakeCanvas();
  auto& window = Box(root, "Window", {0, 0}, {200, 200});  // 440..640 x 860..1060
  window.AddComponent<engine::RectMask>();
  Picture(Box(window, "Inside", {0, 0}, {300, 50}), {1, 0, 0, 1});  // sticks out either side
  // Centred at x 940, this child spans 890 to 990 and has no overlap with the window, which ends
  // at 640.
  Picture(Box(window, "Outside", {400, 0}, {100, 100}), {0, 1, 0, 1});
  Frames();
  // The fully hidden child is culled; the one that sticks out is scissored by the mask.
  EXPECT_EQ(QuadColours(), (std::vector<glm::u8vec4>{{255, 0, 0, 255}}));
  const auto& batches = canvas().DrawLists().at(0).batches;
  ASSERT_EQ(batches.size(), 1u);
  ASSERT_TRUE(batches[0].clip.has_value());
  EXPECT_EQ(*batches[0].clip, (engine::PixelRect{{440, 860}, {640, 1060}}));
  EXPECT_EQ(PickedNames({540, 960}), (std::vector<std::string>{"Inside"}));
  // Inside spans x 390 to 690, so 680 is on its rect but past the mask's edge at 640. The next
  // point is the centre of Outside.
  EXPECT_TRUE(PickedNames({680, 960}).empty());  // on the part that the mask hides
  EXPECT_TRUE(PickedNames({940, 960}).empty());
}

TEST_F(CanvasPicking, CanvasGroupsFadeTheirSubtreeAndCanStopPicking) {
  auto& root = MakeCanvas();
  auto& outer = Box(root, "Outer", {0, 0}, {400, 400});
  auto& outerGroup = outer.AddComponent<engine::CanvasGroup>();
  outerGroup.SetAlpha(0.5f);
  auto& inner = Box(outer, "Inner", {0, 0}, {200, 200});
  inner.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  Picture(inner);
  Frames();
  // Alphas multiply down the tree: 0.5 x 0.5 = 0.25, and 255 x 0.25 = 63.75 rounds to 64.
  EXPECT_EQ(QuadColours().at(0).w, 64);  // 255 x 0.25, rounded
  EXPECT_EQ(PickedNames({540, 960}), (std::vector<std::string>{"Inner"}));

  outerGroup.SetBlocksRaycasts(false);
  Frames();
  EXPECT_TRUE(PickedNames({540, 960}).empty());

  outerGroup.SetBlocksRaycasts(true);
  // Switching off interaction is not the same as letting rays through: Inner is still picked, but
  // counts as not interactable because of a group above it. The root lies above that group and is
  // unaffected.
  outerGroup.SetInteractable(false);
  Frames();
  EXPECT_EQ(PickedNames({540, 960}), (std::vector<std::string>{"Inner"}));
  EXPECT_FALSE(engine::CanvasSystem::IsInteractable(inner));
  EXPECT_TRUE(engine::CanvasSystem::IsInteractable(root));
}

TEST_F(CanvasPicking, ACanvasWithAHigherSortOrderIsInFrontWhateverItsAge) {
  // The front canvas is made first on purpose, so creation order alone would put it behind.
  auto& top = MakeCanvas({1080, 1920}, 0, 5);
  Picture(Box(top, "Popup", {0, 0}, {100, 100}));
  auto& bottom = MakeCanvas({1080, 1920}, 0, 0);
  Picture(Box(bottom, "Hud", {0, 0}, {100, 100}));
  Frames();
  EXPECT_EQ(PickedNames({540, 960}), (std::vector<std::string>{"Popup", "Hud"}));
  ASSERT_EQ(canvas().DrawLists().size(), 2u);
  EXPECT_EQ(canvas().DrawLists()[0].sortOrder, 0);
  EXPECT_EQ(canvas().DrawLists()[1].sortOrder, 5);
}

TEST_F(CanvasPicking, AWorldCanvasIsPickedThroughTheCamera) {
  // MakeCanvas is not used here, so the screen size has to be set by hand.
  canvas().SetScreenSize({1080, 1920});
  auto& o = world().CreateObject("Sign");
  o.AddComponent<engine::Rect>().SetSizeDelta({200, 100});
  o.AddComponent<engine::Canvas>().SetMode(engine::RenderMode::World);
  o.GetTransform().SetLocalScale(glm::vec3(0.01f));  // 2 m x 1 m
  o.GetTransform().SetLocalPosition({0, 0, 5});
  Picture(Element(o, "Face", {0, 0}, {1, 1}, {0, 0}, {0, 0}));
  // A camera at the origin looking down +Z.
  const glm::mat4 view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
  // Half the view's height at 5 m is 5 x tan 30° = 2.89 m, shown over 960 px. The sign reaches 0.5
  // m above the centre, about 166 px, so y 1900 misses it by far.
  canvas().SetWorldCamera(glm::perspective(glm::radians(60.0f), 1080.0f / 1920, 0.1f, 100.0f) * view);
  Frames();
  EXPECT_EQ(PickedNames({540, 960}), (std::vector<std::string>{"Face"}));
  EXPECT_TRUE(PickedNames({540, 1900}).empty());
}

}  // namespace
