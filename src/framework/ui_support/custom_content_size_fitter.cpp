/*
 * Caps a fitted rectangle at its maximum size. Each layout pass runs the base fitter first, then
 * RefreshSize, which looks up the rectangle once, keeps it and checks both axes against their
 * limits.
 */
#include "framework/ui_support/custom_content_size_fitter.h"

#include "engine/scene/scene_object.h"

namespace game {

void CustomContentSizeFitter::ForceRebuild() {
  SetLayoutHorizontal();
  SetLayoutVertical();
}

void CustomContentSizeFitter::SetLayoutHorizontal() {
  engine::ContentSizeFitter::SetLayoutHorizontal();
  RefreshSize();
}

void CustomContentSizeFitter::SetLayoutVertical() {
  engine::ContentSizeFitter::SetLayoutVertical();
  RefreshSize();
}

void CustomContentSizeFitter::RefreshSize() {
  if (!_rect) _rect = engine::Ref<engine::Rect>(OwnRect());
  if (!_rect) return;
  if (_limitWidth && CurrentSize().x > _maxWidth) RefreshWidth();
  if (_limitHeight && CurrentSize().y > _maxHeight) RefreshHeight();
}

void CustomContentSizeFitter::RefreshWidth() {
  if (_rect) _rect->SetSizeDelta({_maxWidth, _rect->SizeDelta().y});
}

void CustomContentSizeFitter::RefreshHeight() {
  if (_rect) _rect->SetSizeDelta({_rect->SizeDelta().x, _maxHeight});
}

// Needs _rect set, which RefreshSize ensures. Stretched anchors add their share of the parent: a
// delta of -100 with anchors 0 to 1 in a parent 800 wide gives 700.
glm::vec2 CustomContentSizeFitter::CurrentSize() const {
  return _rect->SizeDelta() + (_rect->AnchorMax() - _rect->AnchorMin()) * _rect->ParentSize();
}

}  // namespace game

DESCRIBE(game::CustomContentSizeFitter, engine::ContentSizeFitter, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_limitWidth), EDITOR_FIELD(_limitHeight), EDITOR_FIELD(_maxWidth), EDITOR_FIELD(_maxHeight));
