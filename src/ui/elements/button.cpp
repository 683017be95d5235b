/*
 * Turns pointer releases into clicks and announces changes of state and selection. It draws no
 * state look itself: listeners read the state when the event arrives. Releases are heard only
 * between Enable and Disable.
 */
#include "ui/elements/button.h"

#include "engine/scene/scene_object.h"

DESCRIBE(game::Button, game::UiElement, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_defaultButtonState),
         EDITOR_FIELD(_selectedStateObject), EDITOR_FIELD(_isSelected));

namespace game {

void Button::SetState(game::ButtonState state) {
  _buttonState = state;
  OnButtonStateChanged.Raise();
}

void Button::Select() {
  if (_selectedStateObject) _selectedStateObject->SetActive(true);
  OnSelected.Raise(this);
}

void Button::Deselect() {
  if (_selectedStateObject) _selectedStateObject->SetActive(false);
  OnDeselected.Raise(this);
}

void Button::Awake() {
  UiElement::Awake();
  // None stands for "not set yet", so a state given before waking is kept.
  if (_buttonState == game::ButtonState::None) _buttonState = _defaultButtonState;
}

void Button::Enable() {
  UiElement::Enable();
  OnPointerUp.Subscribe(this, &Button::PointerUpHandle);
}

void Button::Disable() {
  UiElement::Disable();
  OnPointerUp.Unsubscribe(this, &Button::PointerUpHandle);
}

}  // namespace game
