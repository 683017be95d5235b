/*
 * Plays the step set that belongs to a button's state. Enabling initializes every set, runs the
 * one for the current state and subscribes to the button. A press then plays the pressed steps,
 * while a release or a state change interrupts the set that ran last and runs the current one. The
 * codec at the end reads and writes the sets by state name.
 */
#include "ui/elements/button_state_controller.h"

#include <stdexcept>

DESCRIBE(game::ButtonStateController, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_button),
         EDITOR_FIELD(_buttonStates));

namespace game {

// Replacing in place keeps one entry per state. If the replaced set ran last, _lastStates still
// owns it and the next change can interrupt it.
void ButtonStateController::SetStateBehaviour(ButtonState state, std::shared_ptr<ButtonStateBehaviour> behaviour) {
  for (auto& [key, value] : _buttonStates.entries) {
    if (key == state) {
      value = std::move(behaviour);
      return;
    }
  }
  _buttonStates.entries.emplace_back(state, std::move(behaviour));
}

ButtonStateBehaviour& ButtonStateController::StateBehaviour(ButtonState state) const {
  // An entry without a step set counts as missing and leads to the exception.
  for (const auto& [key, value] : _buttonStates.entries)
    if (key == state && value) return *value;
  throw std::out_of_range(fmt::format("[ButtonStateController] No look for button state {}", static_cast<int>(state)));
}

void ButtonStateController::Enable() {
  if (!_button) return;
  for (const auto& [state, behaviour] : _buttonStates.entries)
    if (behaviour) behaviour->Initialize(nullptr);
  // Looked up before the subscriptions, so a state without a look throws before the button calls
  // this controller.
  ButtonStateBehaviour& current = StateBehaviour(_button->ButtonState());
  current.Execute();
  // The lookup returns a plain reference, so the owning pointer is found by comparing addresses.
  for (const auto& [state, behaviour] : _buttonStates.entries)
    if (behaviour.get() == &current) _lastStates = behaviour;
  _button->OnButtonStateChanged.Subscribe(this, &ButtonStateController::SetCurrentState);
  // A release runs the same handler as a state change, which brings the default look back after
  // the pressed one.
  _button->OnPointerUp.Subscribe(this, &ButtonStateController::SetCurrentState);
  _button->OnPointerDown.Subscribe(this, &ButtonStateController::SetPressedState);
}

void ButtonStateController::Disable() {
  if (!_button) return;
  _button->OnButtonStateChanged.Unsubscribe(this, &ButtonStateController::SetCurrentState);
  _button->OnPointerUp.Unsubscribe(this, &ButtonStateController::SetCurrentState);
  _button->OnPointerDown.Unsubscribe(this, &ButtonStateController::SetPressedState);
}

void ButtonStateController::SetCurrentState() {
  // Interrupted first, so the old steps do not run on into the new ones. This also happens when
  // the state is unchanged, and the look is then played afresh.
  if (_lastStates) _lastStates->Interrupt();
  ButtonStateBehaviour& current = StateBehaviour(_button->ButtonState());
  current.Execute();
  for (const auto& [state, behaviour] : _buttonStates.entries)
    if (behaviour.get() == &current) _lastStates = behaviour;
}

// Leaves _lastStates as it is; the release that follows interrupts that set.
void ButtonStateController::SetPressedState() { StateBehaviour(_button->ButtonState()).ExecutePressed(); }

}  // namespace game

void engine::Codec<game::ButtonStatesMap>::Read(const Json& j, game::ButtonStatesMap& map, ReadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected an object with one member per button state");
  // Reading replaces the whole map and does not merge into it.
  map.entries.clear();
  map.entries.reserve(j.size());
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Step step(ctx, it.key());
    game::ButtonState state{};
    // The member name is wrapped as a JSON value so that the enum's own reader can turn "Lock"
    // into ButtonState::Lock.
    ReadValue(Json(it.key()), state, ctx);
    auto& entry = map.entries.emplace_back(state, nullptr);
    ReadValue(it.value(), entry.second, ctx);
  }
}

engine::Json engine::Codec<game::ButtonStatesMap>::Write(const game::ButtonStatesMap& map, WriteContext& ctx) {
  Json j = Json::object();
  for (const auto& [state, behaviour] : map.entries)
    j[WriteValue(state, ctx).get<std::string>()] = WriteValue(behaviour, ctx);
  return j;
}
