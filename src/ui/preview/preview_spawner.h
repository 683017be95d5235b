#pragma once
#include <memory>

#include "engine/canvas/raw_image.h"
#include "framework/assets/contracts.h"
#include "presentation/cameras/object_preview_container.h"
#include "ui/elements/ui_element.h"

namespace game {

class AssetsManager;
class UiManager;

/// Fetches a preview rig each time it is enabled and shows the rig's picture in its raw image; gives the rig back
/// when disabled.
class PreviewSpawner final : public UiElement {
  DESCRIBED(PreviewSpawner);

 public:
  void Construct(AssetsManager& assetsManager, UiManager& uiManager) { _assetsManager = &assetsManager; }
  ObjectPreviewContainer* PreviewContainer() const { return _previewContainer.Get(); }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> SpawnPreview();

  engine::Ref<engine::RawImage> _renderImage;
  std::shared_ptr<CatalogInstantiateContract<ObjectPreviewContainer>> _previewContainerContract;
  AssetsManager* _assetsManager = nullptr;
  engine::Ref<ObjectPreviewContainer> _previewContainer;
};

}  // namespace game
