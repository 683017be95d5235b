#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/scroll_rect.h"

namespace {

using engine::MovementType;

/// A 400 x 400 viewport at the screen's centre over a 400 x 1000 list whose top starts at the viewport's top.
class CanvasScroll : public CanvasTest {
 protected:
  CanvasScroll() {
    auto& root = MakeCanvas();
    view = &Box(root, "View", {0, 0}, {400, 400});
    view->AddComponent<engine::RectMask>();
    Picture(*view);
    auto& content = Element(*view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
    list = content.GetComponent<engine::Rect>();
    scroll = &view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(list);
    Frames();
  }
  /// Drags from the viewport's centre by `delta` screen pixels over `frames` frames, then lets go.
  void Fling(glm::vec2 delta, int frames) {
    const glm::vec2 from(540, 960);
    scroll->BeginDrag(from);
    for (int i = 1; i <= frames; ++i) {
      scroll->Drag(from + delta * (static_cast<float>(i) / frames));
      Frames();
    }
    scroll->EndDrag();
  }
  float Y() const { return list->AnchoredPosition().y; }

  engine::SceneObject* view = nullptr;
  engine::Rect* list = nullptr;
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(CanvasScroll, ClampedContentStopsAtItsEnds) {
  scroll->SetMovementType(MovementType::Clamped);
  scroll->SetInertia(false);
  Fling({0, -200}, 4);  // pulling the top down: nothing above it to show
  EXPECT_FLOAT_EQ(Y(), 0);
  Fling({0, 450}, 4);
  EXPECT_FLOAT_EQ(Y(), 450);
  Fling({0, 900}, 4);  // 600 is as far as 1000 - 400 allows
  EXPECT_FLOAT_EQ(Y(), 600);
}

TEST_F(CanvasScroll, ElasticContentStretchesPastAnEndAndSpringsBack) {
  scroll->SetInertia(false);
  const glm::vec2 from(540, 960);
  scroll->BeginDrag(from);
  scroll->Drag(from + glm::vec2(0, -200));
  Frames();
  EXPECT_LT(Y(), -20);   // moved past the end ...
  EXPECT_GT(Y(), -200);  // ... but less than the finger
  scroll->EndDrag();
  Frames(60);
  EXPECT_NEAR(Y(), 0, 0.5f);
  EXPECT_NEAR(scroll->Overshoot().y, 0, 0.5f);
}

TEST_F(CanvasScroll, AFlingKeepsGoingAndSlowsDown) {
  Fling({0, 120}, 3);  // 40 px a frame: 2400 px/s
  const float released = Y();
  EXPECT_GT(scroll->Velocity().y, 1000);
  Frames(10);
  const float later = Y();
  EXPECT_GT(later, released + 100);
  const float speed = scroll->Velocity().y;
  EXPECT_LT(speed, 2400);
  Frames(300);
  EXPECT_LE(Y(), 600.5f);  // sprang back from the far end if it got there
  EXPECT_EQ(scroll->Velocity().y, 0);
}

TEST_F(CanvasScroll, OnlyTheEnabledAxisMoves) {
  scroll->SetMovementType(MovementType::Unrestricted);
  scroll->SetInertia(false);
  Fling({300, 100}, 2);
  EXPECT_FLOAT_EQ(list->AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(Y(), 100);
}

}  // namespace
