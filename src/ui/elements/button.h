#pragma once
#include "engine/core/codec.h"
#include "ui/elements/ui_element.h"

namespace game {

enum class ButtonState : int32_t { None = -1, Active = 0, Lock = 1, NoCurrency = 2 };

/// The game's button: a UI element that clicks when a press on it ends or slides off it, carries a state that drives
/// its look, and can be selected as one of a group.
class Button : public UiElement {
  DESCRIBED(Button);

 public:
  game::ButtonState ButtonState() const { return _buttonState; }
  /// Stores the state and announces it, also when it does not change.
  void SetState(game::ButtonState state);
  /// The editor's value; Select and Deselect leave it alone.
  bool IsSelected() const { return _isSelected; }
  void Select();
  void Deselect();

  engine::Event<Button*> OnSelected, OnDeselected;
  engine::Event<> OnButtonStateChanged;
  engine::Event<Button*> OnButtonClick;

 protected:
  /// Takes the default state when it has none, once per instance.
  void Awake() override;
  void Enable() override;
  void Disable() override;

 private:
  void PointerUpHandle() { OnButtonClick.Raise(this); }

  game::ButtonState _defaultButtonState = game::ButtonState::Active;
  engine::Ref<engine::SceneObject> _selectedStateObject;
  bool _isSelected = false;
  game::ButtonState _buttonState = game::ButtonState::None;
};

}  // namespace game

template <>
struct engine::EnumNames<game::ButtonState> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<game::ButtonState, const char*> kValues[] = {
      {game::ButtonState::None, "None"},
      {game::ButtonState::Active, "Active"},
      {game::ButtonState::Lock, "Lock"},
      {game::ButtonState::NoCurrency, "NoCurrency"}};
};
