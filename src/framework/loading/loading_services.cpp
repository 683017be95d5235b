/*
 * Describes to the engine the interfaces through which loading reaches the screen, the tutorial
 * progress and the weapon choice.
 */
#include "framework/loading/loading_services.h"

DESCRIBE(game::ILoadingScreen, engine::Described, NAMESPACE("Services.Loading"));
DESCRIBE(game::ILoadingScreenProvider, engine::Described, NAMESPACE("Services.Loading"));
DESCRIBE(game::ITutorialProgress, engine::Described, NAMESPACE("Services.Loading"));
DESCRIBE(game::ITutorialWeapon, engine::Described, NAMESPACE("Services.Loading"));
