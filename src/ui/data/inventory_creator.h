#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/canvas/rect.h"
#include "framework/assets/contracts.h"
#include "ui/data/data_view.h"

namespace game {

class AssetsManager;

/// One cell of an inventory grid, holding the view placed in it.
class DataContainerSlot final : public UiElement {
  DESCRIBED(DataContainerSlot);

 public:
  BaseDataContainer* ContainedView() const { return _containedView.Get(); }
  void SetContainedView(BaseDataContainer* view) { _containedView = view; }

 private:
  engine::Ref<BaseDataContainer> _containedView;
};

/// Builds a grid of slots under a container once, then fetches a fresh view into every slot at each enabling. The
/// views get no record here.
class InventoryCreator final : public engine::Component {
  DESCRIBED(InventoryCreator);

 public:
  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }
  const std::vector<engine::Ref<DataContainerSlot>>& Slots() const { return _slots; }

 protected:
  void Enable() override { Build(); }

 private:
  engine::Async<> Build();
  void CreateSlots();
  engine::Async<> CreateViews();

  int32_t _inventoryCount = 0;
  glm::vec2 _slotSize{0};  // reference pixels
  engine::Ref<engine::Rect> _inventoryContainer;
  std::shared_ptr<CatalogInstantiateContract<BaseDataContainer>> _viewContract;
  std::vector<engine::Ref<DataContainerSlot>> _slots;
  AssetsManager* _assetsManager = nullptr;
};

}  // namespace game
