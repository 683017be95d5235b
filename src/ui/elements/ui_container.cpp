/*
 * Tracks the elements placed in one container and hides them singly, by type or all together. The
 * container is known to the UI manager only while enabled. It watches each element it holds for a
 * change of container. Hiding can alter the list in mid-loop, so the loops below allow for that.
 */
#include "ui/elements/ui_container.h"

#include <algorithm>

#include "ui/elements/ui_manager.h"

DESCRIBE(game::UiContainer, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_layerOrder),
         INJECT(Construct));

namespace game {

void UiContainer::Enable() {
  if (_uiManager) _uiManager->RegisterUiContainer(this);
}

void UiContainer::Disable() {
  if (_uiManager) _uiManager->UnregisterUiContainer(this);
}

void UiContainer::AddElement(UiElement& element) {
  // Adding an element twice is ignored, which also keeps its subscription single.
  if (std::find(_elements.begin(), _elements.end(), &element) != _elements.end()) return;
  element.SetContainer(this);
  element.OnContainerChanged.Subscribe(this, &UiContainer::OnElementContainerChanged);
  _elements.emplace_back(&element);
}

void UiContainer::RemoveElement(UiElement* element) {
  auto it = std::find(_elements.begin(), _elements.end(), element);
  if (it == _elements.end()) return;
  element->OnContainerChanged.Unsubscribe(this, &UiContainer::OnElementContainerChanged);
  _elements.erase(it);
}

bool UiContainer::ContainsElement(UiElementType type) const {
  return std::any_of(_elements.begin(), _elements.end(),
                     [&](const engine::Ref<UiElement>& e) { return e && type.Matches(*e); });
}

void UiContainer::HideUiElement(UiElement& element) { element.Hide(); }

void UiContainer::HideAllElements() {
  // Runs backwards so that removing the current element does not shift those still to visit. With
  // 5 elements, if hiding index 4 leaves 2, indices 3 and 2 are skipped and the loop goes on at 1.
  for (size_t i = _elements.size(); i-- > 0;) {
    if (i >= _elements.size()) continue;  // a hide took several elements out
    if (UiElement* element = _elements[i].Get()) HideUiElement(*element);
  }
}

void UiContainer::HideAllElements(UiElementType type) {
  if (!type) return;
  // Works on a copy in list order, so elements that leave the list meanwhile are still hidden.
  const auto copy = _elements;
  for (const auto& element : copy)
    if (element && type.Matches(*element)) HideUiElement(*element);
}

// Goes through the live list from the end, so elements already taken out by an earlier hide are
// not hidden again.
void UiContainer::HideMatching(UiElementType type) {
  for (size_t i = _elements.size(); i-- > 0;) {
    if (i >= _elements.size()) continue;
    UiElement* element = _elements[i].Get();
    if (element && type.Matches(*element)) HideUiElement(*element);
  }
}

}  // namespace game
