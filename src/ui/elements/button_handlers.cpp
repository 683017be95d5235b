/*
 * Connects buttons to actions for as long as the handler is enabled. The two screen handlers
 * listen to the pointer release itself and call the UI manager, while the swap handler listens to
 * the button's click, which names the button that raised it.
 */
#include "ui/elements/button_handlers.h"

#include "ui/elements/ui_manager.h"

DESCRIBE(game::OpenScreenButtonHandler, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_button),
         EDITOR_FIELD(_screenType), EDITOR_FIELD(_screenOrder), INJECT(Construct));
DESCRIBE(game::HideScreenButtonHandler, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_button),
         EDITOR_FIELD(_screenType), INJECT(Construct));
DESCRIBE(game::SwapButtonsHandler, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_buttons));

namespace game {

void OpenScreenButtonHandler::Enable() {
  if (_button) _button->OnPointerUp.Subscribe(this, &OpenScreenButtonHandler::PointerUpHundle);
}

void OpenScreenButtonHandler::Disable() {
  // Mirrors Enable, so disabling and enabling again leaves one subscription, not two.
  if (_button) _button->OnPointerUp.Unsubscribe(this, &OpenScreenButtonHandler::PointerUpHundle);
}

void OpenScreenButtonHandler::PointerUpHundle() {
  // Does nothing until Construct has supplied the manager.
  if (_uiManager) _uiManager->ShowUiElement(_screenOrder, _screenType);
}

void HideScreenButtonHandler::Enable() {
  if (_button) _button->OnPointerUp.Subscribe(this, &HideScreenButtonHandler::PointerUpHundle);
}

void HideScreenButtonHandler::Disable() {
  if (_button) _button->OnPointerUp.Unsubscribe(this, &HideScreenButtonHandler::PointerUpHundle);
}

void HideScreenButtonHandler::PointerUpHundle() {
  if (_uiManager) _uiManager->HideAllUiElement(_screenType);
}

void SwapButtonsHandler::Enable() {
  for (auto& button : _buttons)
    if (button) button->OnButtonClick.Subscribe(this, &SwapButtonsHandler::PointerUpHandle);
}

void SwapButtonsHandler::Disable() {
  for (auto& button : _buttons)
    if (button) button->OnButtonClick.Unsubscribe(this, &SwapButtonsHandler::PointerUpHandle);
}

// With buttons A, B and C and a click on B, A and C become NoCurrency first and B becomes Active
// last, so listeners to B's change find the others already switched off. Clicking the active
// button announces all states again.
void SwapButtonsHandler::PointerUpHandle(Button* clicked) {
  for (auto& button : _buttons)
    if (button && button.Get() != clicked) button->SetState(ButtonState::NoCurrency);
  if (clicked) clicked->SetState(ButtonState::Active);
}

}  // namespace game
