#pragma once
#include "ui/elements/ui_element.h"

namespace game {

/// Base of the full screens.
class AbstractScreen : public UiElement {
  DESCRIBED(AbstractScreen);
};

/// A screen whose look and steps are all in its template.
class InputScreen final : public AbstractScreen {
  DESCRIBED(InputScreen);
};

/// A screen whose look and steps are all in its template.
class InventoryScreen final : public AbstractScreen {
  DESCRIBED(InventoryScreen);
};

}  // namespace game
