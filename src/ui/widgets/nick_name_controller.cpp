/*
 * Keeps a text field and the stored player name in step while enabled: the name fills the field on
 * enable, and each change of the text is written back.
 */
#include "ui/widgets/nick_name_controller.h"

#include "progression/opponents/opponents_manager.h"

namespace game {

void NickNameController::Enable() {
  _playerNameInputField->onValueChanged.Subscribe(this, &NickNameController::OnPlayerNameChangedHandler);
  // Setting the same text again would only write the same name again.
  if (_playerNameInputField->Text() != _opponentsManager->PlayerName())
    _playerNameInputField->SetText(_opponentsManager->PlayerName());
}

void NickNameController::Disable() {
  // Tested here because the field may already be gone; Enable, by contrast, needs it assigned.
  if (engine::TextField* field = _playerNameInputField.Get())
    field->onValueChanged.Unsubscribe(this, &NickNameController::OnPlayerNameChangedHandler);
}

void NickNameController::OnPlayerNameChangedHandler(std::string value) { _opponentsManager->SetPlayerName(value); }

}  // namespace game

DESCRIBE(game::NickNameController, engine::Component, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_playerNameInputField), INJECT(Construct));
