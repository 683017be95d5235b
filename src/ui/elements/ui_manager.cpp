/*
 * Shows and hides UI elements across the registered containers. A show picks a container by layer,
 * reuses the live element of a singleton type or obtains one from the assets manager, starts its
 * show sequence and adds it to the container. Since a show can wait, singleton types stay marked
 * in _showScreenStatuses until it ends, and the container is checked again after the waits. Hiding
 * is passed on to the containers.
 */
#include "ui/elements/ui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/assets/assets_manager.h"
#include "ui/elements/ui_config.h"

DESCRIBE(game::UiManager, engine::Object, NAMESPACE("Implementations.UI"), INJECT(Construct, "uiConfig"));

namespace game {

namespace {
bool Live(const UiContainer* container) { return container && container->IsAlive(); }

/// Takes a singleton type out of the set however its show ends: with an element, null, an error or an unwinding.
class ShowMark {
 public:
  ShowMark(std::vector<UiElementType>& marks, UiElementType type) : _marks(marks), _type(type) {
    _marks.push_back(type);
  }
  ShowMark(const ShowMark&) = delete;
  ~ShowMark() {
    // Searches by value, because shows that overlap this one may have added or removed marks and
    // shifted its position.
    if (auto it = std::find(_marks.begin(), _marks.end(), _type); it != _marks.end()) _marks.erase(it);
  }

 private:
  std::vector<UiElementType>& _marks;
  UiElementType _type;
};
}  // namespace

void UiManager::Construct(UiConfig& uiConfig, AssetsManager& assetsManager) {
  _uiConfig = &uiConfig;
  _assetsManager = &assetsManager;
}

bool UiManager::IsRegistered(const UiContainer* container) const {
  return Live(container) && std::find(_uiContainers.begin(), _uiContainers.end(), container) != _uiContainers.end();
}

void UiManager::RegisterUiContainer(UiContainer* container) {
  if (!Live(container) || IsRegistered(container)) return;
  _uiContainers.emplace_back(container);
}

void UiManager::UnregisterUiContainer(UiContainer* container) {
  if (!IsRegistered(container)) return;
  _uiContainers.erase(std::find(_uiContainers.begin(), _uiContainers.end(), container));
}

// Copies the live references, so that a caller's loop is not disturbed when a hide registers or
// unregisters a container.
std::vector<engine::Ref<UiContainer>> UiManager::Snapshot() const {
  std::vector<engine::Ref<UiContainer>> live;
  for (const auto& container : _uiContainers)
    if (container) live.push_back(container);
  return live;
}

UiContainer& UiManager::GetUiContainer(int layerOrder) const {
  const auto live = Snapshot();
  if (live.empty()) throw std::runtime_error("No UI container is registered");
  // With layers 5 and 9 registered in that order, a request for 9 gets the second container and a
  // request for 10 falls back to the first.
  for (const auto& container : live)
    if (container->LayerOrder() == layerOrder) return *container;
  return *live.front();
}

bool UiManager::ContainsUiElement(UiElementType type) const {
  for (const auto& container : _uiContainers)
    if (container && container->ContainsElement(type)) return true;
  return false;
}

bool UiManager::IsShowing(UiElementType type) const {
  return std::find(_showScreenStatuses.begin(), _showScreenStatuses.end(), type) != _showScreenStatuses.end();
}

engine::Async<UiElement*> UiManager::ShowUiElement(int layerOrder, UiElementType type) {
  UiContainer& container = GetUiContainer(layerOrder);
  co_return co_await Show(&container, type);
}

engine::Async<UiElement*> UiManager::Show(engine::Ref<UiContainer> container, UiElementType type) {
  if (!IsRegistered(container.Get()) || !type) co_return nullptr;
  // Only singleton types are ever marked, so several shows of another type may run side by side.
  if (IsShowing(type)) co_return nullptr;
  const UiElementParameters& parameters = _uiConfig->GetUiElementParameters(type);
  // Kept outside the branch so that a singleton's mark lasts across every wait below, until the
  // coroutine ends.
  std::optional<ShowMark> mark;
  if (parameters.IsSingleton) {
    mark.emplace(_showScreenStatuses, type);
    if (UiElement* shown = GetUiElement<UiElement>(type)) {
      if (!shown->IsExecutedBehaviours()) {
        // The element already stands in some registered container; adding it here brings it to the
        // requested one without obtaining a second instance.
        container->AddElement(*shown);
        co_return shown;
      }
      // Being hidden: end its hide at once and wait until it has been parked.
      shown->InterruptHideBehaviours();
      co_await engine::WaitUntil([this, type] { return !ContainsUiElement(type); });
    }
  }
  if (!parameters.Contract) throw std::runtime_error("No UI element contract for " + type.type->Name());
  UiElement* element = co_await _assetsManager->GetAsset<UiElement>(parameters.Contract);
  if (!element) throw std::runtime_error("No UI element was obtained for " + type.type->Name());
  // Not awaited: the sequence runs on by itself while the element is added below.
  element->ExecuteShowBehaviours();
  // The container may have been destroyed during the waits above. The element is then parked,
  // which deactivates it and, with auto-release on, hands it back.
  if (!Live(container.Get())) {
    element->SetContainer(nullptr);
    co_return nullptr;
  }
  container->AddElement(*element);
  co_return element;
}

void UiManager::HideAllUiElements() {
  for (const auto& container : Snapshot()) container->HideAllElements();
}

void UiManager::HideAllUiElements(UiContainer* container) {
  if (IsRegistered(container)) container->HideAllElements();
}

void UiManager::HideAllUiElement(UiElementType type) {
  for (const auto& container : Snapshot()) container->HideAllElements(type);
}

}  // namespace game
