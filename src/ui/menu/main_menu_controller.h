#pragma once
#include "engine/core/async.h"
#include "engine/scene/component.h"

namespace game {

class UiManager;

/// Shows the main menu when the menu scene group has loaded and hides it when the group goes away.
class MainMenuController final : public engine::Component {
  DESCRIBED(MainMenuController);

 public:
  void Construct(UiManager& uiManager);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> Show();

  UiManager* _uiManager = nullptr;
  bool _isConstructed = false;
};

}  // namespace game
