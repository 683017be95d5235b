/*
 * Borrows a preview rig from the assets manager for as long as the element is enabled. Enabling
 * starts a coroutine that requests the rig, waits for it and hands its render texture to the
 * image; disabling releases the rig and clears the image.
 */
#include "ui/preview/preview_spawner.h"

#include "engine/scene/scene_object.h"
#include "framework/assets/assets_manager.h"
#include "ui/elements/ui_manager.h"

namespace game {

void PreviewSpawner::Enable() {
  UiElement::Enable();
  if (_assetsManager && _previewContainerContract) SpawnPreview();
}

engine::Async<> PreviewSpawner::SpawnPreview() {
  // Taken before the wait, so that a disable during the fetch can be noticed after it.
  const engine::CancelToken token = WhileEnabled();
  _assetsManager->EnqueueContract(_previewContainerContract);
  ObjectPreviewContainer* rig = co_await _assetsManager->GetAsset<ObjectPreviewContainer>(_previewContainerContract);
  if (!rig) co_return;
  if (token.IsCancelled()) {
    // Disabled while the rig was on its way: it is not ours to keep.
    rig->Release();
    co_return;
  }
  _previewContainer = engine::Ref<ObjectPreviewContainer>(rig);
  rig->GetTransform().SetParent(nullptr, false);
  if (_renderImage) _renderImage->SetTexture(rig->RenderTexture());
}

void PreviewSpawner::Disable() {
  UiElement::Disable();
  // Still empty if the fetch has not finished; SpawnPreview then releases the rig itself.
  if (ObjectPreviewContainer* rig = _previewContainer.Get()) rig->Release();
  _previewContainer.Reset();
  if (_renderImage) _renderImage->SetTexture(nullptr);
}

}  // namespace game

DESCRIBE(game::PreviewSpawner, game::UiElement, NAMESPACE("Implementations.UI.Preview"), EDITOR_FIELD(_renderImage),
         EDITOR_FIELD(_previewContainerContract), INJECT(Construct));
