#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "ui/elements/button.h"
#include "ui/elements/ui_element_type.h"

namespace game {

class UiManager;

/// Shows a screen of a type on a layer when its button is released.
class OpenScreenButtonHandler final : public engine::Component {
  DESCRIBED(OpenScreenButtonHandler);

 public:
  void Construct(UiManager& uiManager) { _uiManager = &uiManager; }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void PointerUpHundle();

  engine::Ref<Button> _button;
  UiElementType _screenType;
  int _screenOrder = 0;
  UiManager* _uiManager = nullptr;
};

/// Hides every shown screen of a type when its button is released.
class HideScreenButtonHandler final : public engine::Component {
  DESCRIBED(HideScreenButtonHandler);

 public:
  void Construct(UiManager& uiManager) { _uiManager = &uiManager; }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void PointerUpHundle();

  engine::Ref<Button> _button;
  UiElementType _screenType;
  UiManager* _uiManager = nullptr;
};

/// A row of buttons of which the clicked one is Active and the others NoCurrency.
class SwapButtonsHandler final : public engine::Component {
  DESCRIBED(SwapButtonsHandler);

 public:
  std::vector<engine::Ref<Button>>& Buttons() { return _buttons; }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void PointerUpHandle(Button* clicked);

  std::vector<engine::Ref<Button>> _buttons;
};

}  // namespace game
