#include "framework/ui_support/selectables_handler.h"

namespace game {

void SelectablesHandler::Enable() {
  // The element marked selected in the editor becomes current; with several, the last one does.
  for (const engine::Ref<ISelectable>& ref : _selectables) {
    ISelectable* element = ref.Get();
    if (!element) continue;
    if (element->IsSelected()) _currentSelectable = ref;
    element->OnSelected().Subscribe(this, &SelectablesHandler::OnSelectedHandler);
  }
}

void SelectablesHandler::Disable() {
  for (const engine::Ref<ISelectable>& ref : _selectables)
    if (ISelectable* element = ref.Get())
      element->OnSelected().Unsubscribe(this, &SelectablesHandler::OnSelectedHandler);
}

void SelectablesHandler::OnSelectedHandler(ISelectable* element) {
  // Selecting the current element again keeps it selected rather than leaving it current without its look.
  if (element == _currentSelectable.Get()) return;
  if (ISelectable* current = _currentSelectable.Get()) current->Deselect();
  _currentSelectable = engine::Ref<ISelectable>(element);
}

}  // namespace game

DESCRIBE(game::ISelectable, engine::Described, NAMESPACE("Implementations.UI"));
DESCRIBE(game::SelectablesHandler, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_selectables));
