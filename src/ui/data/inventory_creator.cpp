/*
 * Fills an inventory grid in two steps: the slots are made at once, then a view is fetched for one
 * slot after another. Enabling starts this without waiting, so a slot can exist for a while before
 * its view does.
 */
#include "ui/data/inventory_creator.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/scene/world.h"
#include "framework/assets/assets_manager.h"

DESCRIBE(game::DataContainerSlot, game::UiElement, NAMESPACE("Implementations.UI"), FIELD(_containedView));
DESCRIBE(game::InventoryCreator, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_inventoryCount),
         EDITOR_FIELD(_slotSize), EDITOR_FIELD(_inventoryContainer), EDITOR_FIELD(_viewContract), INJECT(Construct));

namespace game {

engine::Async<> InventoryCreator::Build() {
  // When the number of slots already matches, they are kept and only views are fetched. A negative
  // count is treated as 0.
  if (_slots.size() != static_cast<size_t>(std::max(_inventoryCount, 0))) CreateSlots();
  co_await CreateViews();
}

void InventoryCreator::CreateSlots() {
  if (!_inventoryContainer) return;
  engine::SceneObject& parent = _inventoryContainer->GetSceneObject();
  // Counts from 1 for the names: a count of 3 gives "Slot 1" to "Slot 3", stored at indices 0 to
  // 2.
  for (int32_t i = 1; i <= _inventoryCount; ++i) {
    engine::SceneObject& slot =
        engine::Engine::Current().world().CreateObject(fmt::format("Slot {0}", i), nullptr, parent.GetScene());
    slot.AddComponent<engine::Rect>().SetSizeDelta(_slotSize);
    slot.SetParent(&parent, true);
    _slots.emplace_back(&slot.AddComponent<DataContainerSlot>());
  }
}

engine::Async<> InventoryCreator::CreateViews() {
  for (size_t i = 0; i < _slots.size(); ++i) {
    DataContainerSlot* slot = _slots[i].Get();
    if (!slot) continue;
    BaseDataContainer* view = co_await _assetsManager->GetAsset<BaseDataContainer>(
        _viewContract, engine::Ref<engine::Transform>(&slot->GetTransform()));
    if (!view) continue;
    view->GetTransform().SetLocalPosition({0, 0, 0});
    // The slot is looked up again because it may have been destroyed during the await.
    if (DataContainerSlot* still = _slots[i].Get()) still->SetContainedView(view);
  }
}

}  // namespace game
