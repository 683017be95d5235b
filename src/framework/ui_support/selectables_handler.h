#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "framework/ui_support/selectable.h"

namespace game {

/// Keeps at most one element of a group selected: selecting one deselects the one selected before.
class SelectablesHandler final : public engine::Component {
  DESCRIBED(SelectablesHandler);

 public:
  /// The element selected last, or null.
  ISelectable* CurrentSelectable() const { return _currentSelectable.Get(); }
  void OnSelectedHandler(ISelectable* element);

 private:
  void Enable() override;
  void Disable() override;

  std::vector<engine::Ref<ISelectable>> _selectables;
  engine::Ref<ISelectable> _currentSelectable;
};

}  // namespace game
