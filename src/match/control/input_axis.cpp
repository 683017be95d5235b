/*
 * Carries the joystick's vertical drag into a unit's move direction in two steps. The controller
 * follows the stick's press and release events and writes the drag into the input axis attribute
 * on each tick; the handler listens to that attribute and copies new values on. Both fetch their
 * attributes in Awake and subscribe in Enable, so Awake has to run first.
 */
#include "match/control/input_axis.h"

#include "engine/core/describe.h"
#include "framework/data/data_manager.h"
#include "match/control/joystick.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

namespace game {

void InputAxisController::Awake() {
  if (_attributable) _inputAxisAttribute = _attributable->GetAttribute<VariablesTag, InputAxisAttribute>();
  _touchActive = false;
}

void InputAxisController::Enable() {
  // Looked up again on each enable and kept, so that Disable unsubscribes from the joystick that
  // was subscribed to.
  _joystick = engine::Ref<Joystick>(_dataManager ? _dataManager->GetData<Joystick>("Joystick") : nullptr);
  if (Joystick* joystick = _joystick.Get()) {
    joystick->OnPointerDown.Subscribe(this, &InputAxisController::HandleIsActive);
    joystick->OnPointerUp.Subscribe(this, &InputAxisController::HandleIsNotActive);
  }
}

void InputAxisController::Disable() {
  if (Joystick* joystick = _joystick.Get()) {
    joystick->OnPointerDown.Unsubscribe(this, &InputAxisController::HandleIsActive);
    joystick->OnPointerUp.Unsubscribe(this, &InputAxisController::HandleIsNotActive);
  }
}

void InputAxisController::Tick() {
  Joystick* joystick = _joystick.Get();
  if (!joystick || !_inputAxisAttribute) return;
  // Without a touch the axis is written as 0, so a released stick does not leave its last drag
  // behind.
  _inputAxisAttribute->SetValue({0, _touchActive ? joystick->DeltaY() : 0, 0});
}

void InputAxisAttributeHandler::Awake() {
  _moveDirectionAttribute = Target().GetAttribute<VariablesTag, MoveDirectionAttribute>();
  _inptAxisAttribute = Target().GetAttribute<VariablesTag, InputAxisAttribute>();
}

void InputAxisAttributeHandler::Enable() {
  AttributeHandler::Enable();
  if (_inptAxisAttribute)
    _inptAxisAttribute->OnValueChanged.Subscribe(this, &InputAxisAttributeHandler::HandleInputChanges);
}

void InputAxisAttributeHandler::Disable() {
  AttributeHandler::Disable();
  if (_inptAxisAttribute)
    _inptAxisAttribute->OnValueChanged.Unsubscribe(this, &InputAxisAttributeHandler::HandleInputChanges);
}

void InputAxisAttributeHandler::HandleInputChanges(glm::vec3 value) {
  // A change that arrives while the handler is inactive is dropped, not stored for later.
  if (IsActive() && _moveDirectionAttribute) _moveDirectionAttribute->SetValue(value);
}

}  // namespace game

DESCRIBE(game::InputAxisController, engine::Component, EDITOR_FIELD(_attributable),
         NAMESPACE("Implementations.Gameplay"), INJECT(Construct));
DESCRIBE(game::InputAxisAttributeHandler, game::AttributeHandler, NAMESPACE("Implementations.Gameplay"));
