/*
 * Passes a record down a tree of views. Containers hand it on unchanged, a converter view first
 * swaps it for a converted one, and an activity view ends the path by switching scene objects.
 * Null travels the same way, so views further down can react to a missing record.
 */
#include "ui/data/data_view.h"

#include "framework/assets/contracts.h"
#include "framework/converters/converters_manager.h"

DESCRIBE(game::AbstractDataView, game::UiElement, NAMESPACE("Implementations.UI"));
DESCRIBE(game::BaseDataContainer, game::AbstractDataView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_views));
DESCRIBE(game::ActivityView, game::AbstractDataView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_objectsToActivate),
         EDITOR_FIELD(_objectsToDeactivate));
DESCRIBE(game::ConverterView, game::AbstractDataView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_expectedType),
         EDITOR_FIELD(_views), INJECT(Construct));

namespace game {

void InitializeViews(const std::vector<engine::Ref<AbstractDataView>>& views, IData* data) {
  // By index over the live list: a child may change the list it is in.
  for (size_t i = 0; i < views.size(); ++i)
    if (AbstractDataView* view = views[i].Get()) view->Initialize(data);
}

void BaseDataContainer::Initialize(IData* data) {
  _lastData = data;
  InitializeViews(_views, data);
}

void ActivityView::Initialize(IData* data) {
  const bool present = data != nullptr;
  for (const auto& object : _objectsToActivate)
    if (object) object->SetActive(present);
  for (const auto& object : _objectsToDeactivate)
    if (object) object->SetActive(!present);
}

void ConverterView::Initialize(IData* data) {
  // An unset expected type also gives null, and the children are still initialized with it.
  // Construct must have run before a record arrives with the type set, because the manager is used
  // unchecked.
  _lastData = data && _expectedType ? _convertersManager->Convert(data, *_expectedType.type) : nullptr;
  InitializeViews(_views, _lastData);
}

}  // namespace game

DESCRIBE_ASSET_CONTRACTS(BaseDataContainer, game::BaseDataContainer);
