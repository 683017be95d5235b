/*
 * Shows or hides UI elements of one type through the injected UI manager. Showing is awaited and
 * its failure is logged; hiding is a single call that the run and the interrupt share.
 */
#include "ui/behaviours/ui_element_behaviours.h"

#include "engine/core/log.h"
#include "ui/elements/ui_manager.h"

DESCRIBE(game::ShowUiElementBehaviour, game::Behaviour, FIELD(_elementType), FIELD(_layerOrder), INJECT(Construct),
         SAVABLE("Implementations.UI.Behaviours"));
DESCRIBE(game::HideUiElementsBehaviour, game::Behaviour, FIELD(_elementType), INJECT(Construct),
         SAVABLE("Implementations.UI.Behaviours"));

namespace game {

engine::Async<> ShowUiElementBehaviour::Execute() {
  if (_isExecuted) co_return;
  // A missing manager or type, like a failed show, only leaves a warning: the step still becomes
  // executed, so a list that awaits it goes on to the next step.
  if (!_uiManager || !_elementType) {
    engine::Log::Warning("[ShowUiElementBehaviour] No UI manager or no element type: nothing is shown");
  } else if (!co_await _uiManager->ShowUiElement(_layerOrder, _elementType)) {
    engine::Log::Warning("[ShowUiElementBehaviour] {} could not be shown on layer {}", _elementType.type->Name(),
                         _layerOrder);
  }
  _isExecuted = true;
}

void HideUiElementsBehaviour::Apply() {
  if (_isExecuted) return;
  if (_uiManager && _elementType) _uiManager->HideAllUiElement(_elementType);
  _isExecuted = true;
}

engine::Async<> HideUiElementsBehaviour::Execute() {
  Apply();
  return engine::Async<>::Completed();
}

void HideUiElementsBehaviour::Interrupt() { Apply(); }

}  // namespace game
