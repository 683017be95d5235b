#pragma once
#include <string>

#include "engine/canvas/text_field.h"
#include "engine/scene/component.h"

namespace game {

class OpponentsManager;

/// The nickname field: shows the player's name and hands every edit to the opponents manager, which keeps it.
class NickNameController final : public engine::Component {
  DESCRIBED(NickNameController);

 public:
  void Construct(OpponentsManager& opponentsManager) { _opponentsManager = &opponentsManager; }
  void OnPlayerNameChangedHandler(std::string value);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Ref<engine::TextField> _playerNameInputField;
  OpponentsManager* _opponentsManager = nullptr;
};

}  // namespace game
