#pragma once
#include <string>

#include "engine/core/engine.h"

namespace game {

/// What both the game and the test tool take on their command lines.
struct LaunchOptions {
  std::string dataDir;  // persistent data folder; empty: the user's data folder
  std::string scene;    // a scene of content/scenes/ to start in place of the first scene
  uint64_t seed = 0;    // 0: from the clock
};

/// The user's data folder for the game: $XDG_DATA_HOME/duel, else ~/.local/share/duel.
std::string DefaultDataDir();
/// content/ next to the executable, else in the working folder.
std::string FindContentDir(const char* argv0);
/// The engine options for a launch; creates the data folder.
engine::EngineOptions MakeEngineOptions(const LaunchOptions& launch, const char* argv0);
/// Loads the first scene (or the one asked for). Throws when it does not exist.
void StartGame(engine::Engine& engine, const LaunchOptions& launch);

}  // namespace game
