#pragma once
#include "engine/core/engine.h"
#include "framework/composition/launch.h"

namespace game {

/// Starts the game with the command line's developer options. A scene asked for is loaded in place of the menus
/// once the scope is built, with the pistol as the match weapon when none is chosen; "level" goes to the current
/// level with the pistol: its whole scene group, the match and its arena. Cheats run once the scope is built.
/// Throws when the scene does not exist.
void LaunchGame(engine::Engine& engine, const LaunchOptions& launch);

}  // namespace game
