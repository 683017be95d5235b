/*
 * Switches two lists of scene objects on and off in one pass, the same for a run and an interrupt;
 * only the first of these acts until the next Initialize.
 */
#include "ui/behaviours/enable_disable_element_behaviour.h"

DESCRIBE(game::EnableDisableElementBehaviour, game::Behaviour, NAMESPACE("Implementations.UI.Behaviours"),
         EDITOR_FIELD(_enableElements), EDITOR_FIELD(_disableElements));

namespace game {

void EnableDisableElementBehaviour::Apply() {
  if (_isExecuted) return;
  for (auto& element : _enableElements)
    if (element) element->SetActive(true);
  // Comes after the enabling, so an object in both lists ends up inactive.
  for (auto& element : _disableElements)
    if (element) element->SetActive(false);
  _isExecuted = true;
}

engine::Async<> EnableDisableElementBehaviour::Execute() {
  Apply();
  return engine::Async<>::Completed();
}

void EnableDisableElementBehaviour::Interrupt() { Apply(); }

}  // namespace game
