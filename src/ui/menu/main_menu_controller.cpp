/*
 * Shows the main menu on the screens layer while this component is enabled and hides it on
 * disable.
 */
#include "ui/menu/main_menu_controller.h"

#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"
#include "ui/menu/main_menu_screen.h"

namespace game {

void MainMenuController::Construct(UiManager& uiManager) {
  _uiManager = &uiManager;
  _isConstructed = true;
}

void MainMenuController::Enable() { Show(); }

engine::Async<> MainMenuController::Show() {
  // Enable may come before Construct, so the showing waits until the UI manager is set.
  if (!_isConstructed) co_await engine::WaitUntil([this] { return _isConstructed; });
  co_await _uiManager->ShowUiElement<MainMenuScreen>(UiNames::ScreensLayer);
}

void MainMenuController::Disable() {
  // The manager is still null if Construct never ran.
  if (_uiManager) _uiManager->HideAllUiElements<MainMenuScreen>();
}

}  // namespace game

DESCRIBE(game::MainMenuController, engine::Component, NAMESPACE("Implementations.UI"), INJECT(Construct));
