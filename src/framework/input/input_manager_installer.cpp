/*
 * Registers the input manager with the container as an entry point, so that its Initialize runs at
 * start-up.
 */
#include "framework/input/input_manager_installer.h"

#include "framework/input/input_manager.h"

namespace game {

void InputManagerInstaller::Install(engine::Container& builder) { builder.Register<InputManager>().AsEntryPoint(); }

}  // namespace game

DESCRIBE(game::InputManagerInstaller, game::Installer, NAMESPACE("Implementations.Input"));
