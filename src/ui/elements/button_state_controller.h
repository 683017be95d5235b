#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "ui/behaviours/button_state_behaviour.h"
#include "ui/elements/button.h"

namespace game {

/// Step sets by button state, in content an object with one member per state name.
struct ButtonStatesMap {
  std::vector<std::pair<ButtonState, std::shared_ptr<ButtonStateBehaviour>>> entries;
};

/// Plays a button's state look: the state's default steps on entering it, its pressed steps on a press.
class ButtonStateController final : public engine::Component {
  DESCRIBED(ButtonStateController);

 public:
  void SetButton(Button* button) { _button = button; }
  /// Adds or replaces the step set of a state.
  void SetStateBehaviour(ButtonState state, std::shared_ptr<ButtonStateBehaviour> behaviour);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  /// Throws when the state has no step set.
  ButtonStateBehaviour& StateBehaviour(ButtonState state) const;
  void SetCurrentState();
  void SetPressedState();

  engine::Ref<Button> _button;
  ButtonStatesMap _buttonStates;
  std::shared_ptr<ButtonStateBehaviour> _lastStates;  // the set that ran last
};

}  // namespace game

template <>
struct engine::Codec<game::ButtonStatesMap> {
  static void Read(const Json& j, game::ButtonStatesMap& map, ReadContext& ctx);
  static Json Write(const game::ButtonStatesMap& map, WriteContext& ctx);
  static std::string Name() { return "Dictionary<ButtonState, ButtonStateBehaviour>"; }
};
