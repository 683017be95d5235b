#pragma once
#include "engine/canvas/image.h"
#include "framework/loading/loading_services.h"
#include "ui/screens/abstract_screen.h"

namespace game {

class UiManager;

/// Covers the screen while a scene group loads; its bar shows the group's progress.
class LoadingScreen final : public AbstractScreen, public ILoadingScreen {
  DESCRIBED(LoadingScreen);

 public:
  /// The bar's fill becomes `value` at once; the image keeps it within 0 to 1.
  void SetProgress(float value) override;
  float Progress() const;

 private:
  engine::Ref<engine::Image> _loadingProgressImage;
};

/// Shows the loading screen on its layer for scene loading, and hides it.
class LoadingScreenProvider final : public ILoadingScreenProvider {
  DESCRIBED(LoadingScreenProvider);

 public:
  void Construct(UiManager& uiManager) { _uiManager = &uiManager; }
  engine::Async<ILoadingScreen*> ShowLoadingScreen() override;
  void HideLoadingScreen(ILoadingScreen& screen) override;

 private:
  UiManager* _uiManager = nullptr;
};

}  // namespace game
