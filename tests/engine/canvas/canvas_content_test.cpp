#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "engine/content/catalogue.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

class CanvasContent : public EngineTest {
 protected:
  CanvasContent() : EngineTest(TestContent("engine/content")) {}
};

TEST_F(CanvasContent, AScreenDescribedInContentLaysOut) {
  engine.canvas().SetScreenSize({1080, 2400});
  auto& t = engine.catalogue().LoadNow<engine::Template>("templates/canvas_menu");
  engine::SceneObject& menu = engine.catalogue().Instantiate(t, nullptr, &world().CreateScene("Menu"));
  Frames();
  // Matching height: 2400 / 1920 = 1.25 screen pixels per reference pixel, so the canvas is 864 x 1920.
  EXPECT_FLOAT_EQ(menu.GetComponent<engine::Canvas>()->ScaleFactor(), 1.25f);
  const auto* title = menu.Find("Title")->GetComponent<engine::Label>();
  EXPECT_EQ(title->Text(), "<b>Shop</b>");
  EXPECT_EQ(title->GetAlignment(), engine::Alignment::MiddleCenter);
  const auto title_rect = menu.Find("Title")->GetComponent<engine::Rect>()->ScreenRect();
  EXPECT_FLOAT_EQ(title_rect.min.y, 2400 - 250);
  // The list fits its two items: 10 + 300 + 20 + 300 + 10.
  const auto* content = menu.Find("View/Content")->GetComponent<engine::Rect>();
  EXPECT_FLOAT_EQ(content->Size().y, 640);
  EXPECT_FLOAT_EQ(content->Size().x, 864 - 80);
  // The title's glyphs and the panels draw; the viewport picks.
  EXPECT_GT(engine.canvas().DrawLists().at(0).indices.size(), 6u * 4);
  // The first item spans reference y 1410..1710: screen 1762.5..2137.5.
  const auto hits = engine.canvas().PickAll({540, 1875});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0]->GetSceneObject().Name(), "Item");
  EXPECT_EQ(hits[1]->GetSceneObject().Name(), "View");
}

}  // namespace
