/*
 * Describes the provider interface to the engine under its service namespace.
 */
#include "framework/assets/assets_provider.h"

DESCRIBE(game::IAssetsProvider, engine::Described, NAMESPACE("Services.Assets"));
