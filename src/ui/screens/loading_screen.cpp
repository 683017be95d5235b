/*
 * Connects scene loading to the user interface: the provider shows and hides the screen through
 * the UI manager, and the loader sees it only as an interface that takes progress.
 */
#include "ui/screens/loading_screen.h"

#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"

DESCRIBE(game::LoadingScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"), INTERFACE(game::ILoadingScreen),
         EDITOR_FIELD(_loadingProgressImage));
DESCRIBE(game::LoadingScreenProvider, game::ILoadingScreenProvider, NAMESPACE("Implementations.UI"), INJECT(Construct));

namespace game {

void LoadingScreen::SetProgress(float value) {
  if (_loadingProgressImage) _loadingProgressImage->SetFillAmount(value);
}

// Reads the value back from the image, so without one it is 0 whatever was set.
float LoadingScreen::Progress() const { return _loadingProgressImage ? _loadingProgressImage->FillAmount() : 0; }

engine::Async<ILoadingScreen*> LoadingScreenProvider::ShowLoadingScreen() {
  LoadingScreen* screen = co_await _uiManager->ShowUiElement<LoadingScreen>(UiNames::LoadingLayer);
  co_return screen;
}

void LoadingScreenProvider::HideLoadingScreen(ILoadingScreen& screen) {
  // The interface is cast across to the element that the UI manager needs; a screen that is not an
  // element is left alone.
  if (auto* element = dynamic_cast<UiElement*>(&screen)) _uiManager->HideUiElement(*element);
}

}  // namespace game
