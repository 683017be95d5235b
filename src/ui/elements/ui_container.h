#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "ui/elements/ui_element.h"
#include "ui/elements/ui_element_type.h"

namespace game {

class UiManager;

/// One UI layer of a scene: the elements shown in it, in the order they were added. Registered with the UI manager
/// while enabled; its elements stay listed while it is disabled.
class UiContainer final : public engine::Component {
  DESCRIBED(UiContainer);

 public:
  void Construct(UiManager& uiManager) { _uiManager = &uiManager; }

  int LayerOrder() const { return _layerOrder; }
  void SetLayerOrder(int order) { _layerOrder = order; }

  /// Moves the element in and lists it; nothing when it is listed already.
  void AddElement(UiElement& element);
  void RemoveElement(UiElement* element);
  bool ContainsElement(UiElementType type) const;
  /// The first element of exactly `type` (exactly T when `type` is empty), as a T; null when none is or it is no T.
  template <typename T>
  T* GetElement(UiElementType type = {}) const {
    if (!type) type = UiElementType::Of<T>();
    for (const auto& element : _elements)
      if (element && type.Matches(*element)) return dynamic_cast<T*>(element.Get());
    return nullptr;
  }
  const std::vector<engine::Ref<UiElement>>& Elements() const { return _elements; }

  /// Starts hiding one element; the same as the manager's hide.
  void HideUiElement(UiElement& element);
  /// Hides every element, from the last to the first.
  void HideAllElements();
  /// Hides every element of exactly `type`, over a copy of the list; nothing for an empty type.
  void HideAllElements(UiElementType type);
  /// Hides, from the last to the first, every element of exactly `type`, or exactly T when `type` is empty.
  template <typename T>
  void HideAllElements(UiElementType type) {
    if (!type) type = UiElementType::Of<T>();
    HideMatching(type);
  }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void OnElementContainerChanged(UiElement* element) { RemoveElement(element); }
  void HideMatching(UiElementType type);

  int _layerOrder = 0;
  UiManager* _uiManager = nullptr;
  std::vector<engine::Ref<UiElement>> _elements;
};

}  // namespace game
