/*
 * Waits for a button event by checking a flag once a frame. The handler sets the flag and
 * unsubscribes itself, so one run takes one event, and an interrupt goes through the same handler.
 */
#include "ui/behaviours/wait_button_click_behaviour.h"

#include "ui/elements/button.h"

DESCRIBE(game::WaitButonClickBehaviour, game::Behaviour, NAMESPACE("Implementations.UI.Behaviours"),
         EDITOR_FIELD(_button));

namespace game {

engine::Async<> WaitButonClickBehaviour::Execute() {
  if (_isExecuted) co_return;
  // Still true from the run before; left so, the loop would end without a press.
  _isClicked = false;
  _button->OnPointerUp.Subscribe(this, &WaitButonClickBehaviour::ClickHandler);
  while (!_isClicked) co_await engine::NextFrame();
  _isExecuted = true;
}

void WaitButonClickBehaviour::ClickHandler() {
  if (_isClicked) return;
  _isClicked = true;
  if (Button* button = _button.Get()) button->OnPointerUp.Unsubscribe(this, &WaitButonClickBehaviour::ClickHandler);
}

void WaitButonClickBehaviour::Interrupt() {
  if (_isExecuted) return;
  ClickHandler();
  _isExecuted = true;
}

}  // namespace game
