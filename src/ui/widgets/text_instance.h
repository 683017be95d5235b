#pragma once
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "framework/assets/asset_instance.h"

namespace game {

/// A pooled piece of floating text, such as a damage number: its user writes, moves and fades it, then releases it.
class TextInstance final : public SceneObjectInstance {
  DESCRIBED(TextInstance);

 public:
  engine::Label* Text() const { return _text.Get(); }
  engine::CanvasGroup* AlphaGroup() const { return _alphaGroup.Get(); }

 private:
  engine::Ref<engine::Label> _text;
  engine::Ref<engine::CanvasGroup> _alphaGroup;
};

}  // namespace game
