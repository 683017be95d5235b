#pragma once
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

/// An engine over the game's content (its sprites), with helpers that build canvas trees in code.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() : EngineTest(GameContent()) {}

  engine::CanvasSystem& canvas() { return engine.canvas(); }

  engine::SceneObject& MakeCanvas(glm::vec2 screen = {1080, 1920}, float match = 0, int sortOrder = 0) {
    canvas().SetScreenSize(screen);
    auto& o = world().CreateObject("Canvas");
    o.AddComponent<engine::Rect>();
    o.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
    o.AddComponent<engine::CanvasScaler>().SetMatch(match);
    return o;
  }

  /// A child with a Rect: anchors, anchored position and size delta in reference pixels.
  engine::SceneObject& Element(engine::SceneObject& parent, const std::string& name, glm::vec2 anchorMin,
                               glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size,
                               glm::vec2 pivot = glm::vec2(0.5f)) {
    auto& o = world().CreateObject(name, &parent);
    auto& r = o.AddComponent<engine::Rect>();
    r.SetAnchors(anchorMin, anchorMax);
    r.SetPivot(pivot);
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    return o;
  }
  /// A centred box of `size` at `position` from the parent's centre.
  engine::SceneObject& Box(engine::SceneObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    return Element(parent, name, glm::vec2(0.5f), glm::vec2(0.5f), position, size);
  }
  engine::Image& Picture(engine::SceneObject& o, glm::vec4 colour = glm::vec4(1), std::string sprite = {}) {
    auto& i = o.AddComponent<engine::Image>();
    i.SetColour(colour);
    i.SetSprite(std::move(sprite));
    return i;
  }
  static engine::PixelRect RectOf(const engine::SceneObject& o) { return o.GetComponent<engine::Rect>()->ScreenRect(); }
};
