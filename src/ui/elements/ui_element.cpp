/*
 * Moves a UI element between a live container and the hidden parent, and runs its show and hide
 * sequences. SetContainer changes the parent and the active state together; Hide reaches it once
 * the hide sequence has ended. Deactivating the element runs Disable, which raises the release
 * event while auto-release is on, so parking is also what returns the element to its pool.
 */
#include "ui/elements/ui_element.h"

#include "engine/scene/scene_object.h"
#include "framework/assets/contracts.h"
#include "framework/data/data_manager.h"
#include "ui/elements/ui_container.h"
#include "ui/elements/ui_names.h"

DESCRIBE(game::UiElement, game::Interactable, NAMESPACE("Implementations.UI"), INTERFACE(game::IAssetInstance),
         EDITOR_FIELD(_autoRelease), EDITOR_FIELD(_showBehaviours), EDITOR_FIELD(_hideBehaviours), INJECT(Construct));

namespace game {

void UiElement::Construct(DataManager& dataManager, engine::Resolver& resolver) {
  _dataManager = &dataManager;
  // Destroyed passes the same id, object and handler to end this subscription, so the two calls
  // must be changed together.
  _hideParent = dataManager.GetData<engine::Transform>(UiNames::Hidden, this, &UiElement::OnDataReceivedHandler);
  InjectBehaviours(_showBehaviours, resolver);
  InjectBehaviours(_hideBehaviours, resolver);
}

void UiElement::OnDataReceivedHandler(engine::Object* published) {
  // An object that is not a Transform leaves this null, and SetContainer then parks the element
  // with no parent at all.
  _hideParent = dynamic_cast<engine::Transform*>(published);
}

void UiElement::Disable() {
  Interactable::Disable();
  if (_autoRelease) _onReleased.Raise(this);
}

void UiElement::Destroyed() {
  if (_dataManager)
    _dataManager->UnsubscribeToDataUpdates<engine::Transform>(UiNames::Hidden, this, &UiElement::OnDataReceivedHandler);
}

void UiElement::Release() { _onReleased.Raise(this); }

void UiElement::SetContainer(UiContainer* container) {
  _container = container;
  engine::SceneObject& self = GetSceneObject();
  if (container && container->IsAlive()) {
    ++_shownCount;
    self.SetParent(&container->GetSceneObject(), false);
    if (!self.IsActiveInHierarchy()) SetActive(true);
  } else {
    engine::Transform* parent = _hideParent.Get();
    self.SetParent(parent ? &parent->GetSceneObject() : nullptr, false);
    // Under an inactive parent the element is inactive already; its disable hook has run during the move.
    if (self.IsActiveInHierarchy()) SetActive(false);
  }
  // Raised last, so that listeners find the parent, the active state and Container() already
  // updated.
  OnContainerChanged.Raise(this);
}

engine::Async<> UiElement::Hide() {
  if (!_container) co_return;
  // Tells this show from a later one. If the count is 1 here and the element is put into a
  // container again during the sequence, it becomes 2, and the finished hide leaves the element
  // where it is.
  const uint32_t shown = _shownCount;
  co_await ExecuteHideBehaviours();
  if (shown == _shownCount) SetContainer(nullptr);
}

engine::Async<> UiElement::ExecuteBehaviours(Behaviours& behaviours) {
  InitializeBehaviours(behaviours, nullptr);
  // Walks by index and reads the size on each pass, because a step may change the list while it is
  // awaited, which would invalidate iterators.
  for (size_t i = 0; i < behaviours.size(); ++i) {
    // A copy: the step must outlive its own run even if the list changes meanwhile.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    if (BehaviourPtr step = behaviours[i]) co_await step->Execute();
  }
}

engine::Async<> UiElement::ExecuteShowBehaviours() { return ExecuteBehaviours(_showBehaviours); }

engine::Async<> UiElement::ExecuteHideBehaviours() {
  _isExecutedBehaviours = true;
  co_await ExecuteBehaviours(_hideBehaviours);
  _isExecutedBehaviours = false;
}

}  // namespace game

DESCRIBE_ASSET_CONTRACTS(UiElement, game::UiElement);
