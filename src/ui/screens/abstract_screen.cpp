/*
 * Registers the screen base and two screens that add no code of their own.
 */
#include "ui/screens/abstract_screen.h"

DESCRIBE(game::AbstractScreen, game::UiElement, NAMESPACE("Implementations.UI"));
DESCRIBE(game::InputScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"));
DESCRIBE(game::InventoryScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"));
