#pragma once
#include "engine/core/event.h"
#include "engine/core/type.h"

namespace game {

/// A UI element that can be the selected one of a group (the game's button is one).
class ISelectable : public virtual engine::Described {
 public:
  using SelectionEvent = engine::Event<ISelectable*>;

  /// Raised with the element after it has taken on its selected look.
  virtual SelectionEvent& OnSelected() = 0;
  /// Raised with the element after it has dropped its selected look.
  virtual SelectionEvent& OnDeselected() = 0;
  virtual bool IsSelected() const = 0;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
};

}  // namespace game
