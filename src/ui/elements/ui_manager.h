#pragma once
#include <vector>

#include "engine/core/async.h"
#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "ui/elements/ui_container.h"
#include "ui/elements/ui_element_type.h"

namespace game {

class AssetsManager;
class UiConfig;

/// Puts pooled UI elements into the registered containers and takes them away. It keeps no stack: callers decide
/// what to show and what to hide. Element types are compared exactly.
class UiManager final : public engine::Object {
  DESCRIBED(UiManager);

 public:
  void Construct(UiConfig& uiConfig, AssetsManager& assetsManager);

  void RegisterUiContainer(UiContainer* container);
  void UnregisterUiContainer(UiContainer* container);
  /// The first registered container of the layer, else the first registered one; throws when none is registered.
  UiContainer& GetUiContainer(int layerOrder) const;
  const std::vector<engine::Ref<UiContainer>>& Containers() const { return _uiContainers; }

  bool ContainsUiElement(UiElementType type) const;
  template <typename T>
  bool ContainsUiElement() const {
    return ContainsUiElement(UiElementType::Of<T>());
  }
  bool ContainsUiElement(UiContainer& container, UiElementType type) const { return container.ContainsElement(type); }
  /// Over the registered containers in order, the first element of exactly `type` (T when empty).
  template <typename T>
  T* GetUiElement(UiElementType type = {}) const {
    for (const auto& container : _uiContainers)
      if (container)
        if (T* element = container->template GetElement<T>(type)) return element;
    return nullptr;
  }

  /// Shows an element of `type` in the container of the layer; completes once it stands there, with null when the
  /// container is unusable or a show of the same singleton type is under way. The show sequence is not awaited.
  engine::Async<UiElement*> ShowUiElement(int layerOrder, UiElementType type);
  template <typename T>
  engine::Async<T*> ShowUiElement(int layerOrder, UiElementType type = {}) {
    UiContainer& container = GetUiContainer(layerOrder);
    UiElement* element = co_await Show(&container, type ? type : UiElementType::Of<T>());
    co_return dynamic_cast<T*>(element);
  }
  template <typename T>
  engine::Async<T*> ShowUiElement(UiContainer* container, UiElementType type = {}) {
    UiElement* element = co_await Show(container, type ? type : UiElementType::Of<T>());
    co_return dynamic_cast<T*>(element);
  }

  /// Starts hiding the element and returns at the first wait of its hide sequence.
  void HideUiElement(UiElement& element) { element.Hide(); }
  void HideAllUiElements();
  void HideAllUiElements(UiContainer* container);
  void HideAllUiElement(UiElementType type);
  template <typename T>
  void HideAllUiElements(UiElementType type = {}) {
    for (const auto& container : Snapshot()) container->template HideAllElements<T>(type);
  }
  template <typename T>
  void HideAllUiElements(UiContainer* container, UiElementType type = {}) {
    if (IsRegistered(container)) container->template HideAllElements<T>(type);
  }

  /// True while a show of that singleton type is under way.
  bool IsShowing(UiElementType type) const;

 private:
  engine::Async<UiElement*> Show(engine::Ref<UiContainer> container, UiElementType type);
  bool IsRegistered(const UiContainer* container) const;
  std::vector<engine::Ref<UiContainer>> Snapshot() const;

  UiConfig* _uiConfig = nullptr;
  AssetsManager* _assetsManager = nullptr;
  std::vector<engine::Ref<UiContainer>> _uiContainers;  // in registration order
  std::vector<UiElementType> _showScreenStatuses;       // singleton types whose show is under way
};

}  // namespace game
