#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/scriptable_node_object.h"

namespace game {

class LoadingData;

/// What both the game and the test tool take on their command lines.
struct LaunchOptions {
  std::string dataDir;  // persistent data folder; empty: the user's data folder
  std::string scene;    // a scene of content/scenes/ to go to once the game scope is built, in place of the menus
  uint64_t seed = 0;    // 0: from the clock
  std::vector<std::string> cheats;  // developer commands run once after start-up, each checked when given
};

/// Which scenes launched on their own keep their saves apart from the player's: samples such as the yard, which
/// would otherwise fill or change the player's inventories. Read from content/configs/framework/launch.json before
/// the engine starts, so that the save folder is settled before anything is read or written.
class LaunchConfig final : public ScriptableNodeObject {
  DESCRIBED(LaunchConfig);

 public:
  const std::vector<std::string>& OwnSavesScenes() const { return _ownSavesScenes; }

 private:
  std::vector<std::string> _ownSavesScenes;
};

/// The user's data folder for the game: $XDG_DATA_HOME/duel, else ~/.local/share/duel.
std::string DefaultDataDir();
/// The save folder of a launch: the data folder asked for (or the user's), or for a scene with saves of its own its
/// "samples/SCENE" subfolder. A launch configuration that cannot be read fails the launch rather than let a sample
/// play on the player's saves.
std::string DataDirFor(const LaunchOptions& launch, const std::string& contentDir);
/// content/ next to the executable, else in the working folder.
std::string FindContentDir(const char* argv0);
/// The engine options for a launch; creates the save folder.
engine::EngineOptions MakeEngineOptions(const LaunchOptions& launch, const char* argv0);

/// A scene to go to as soon as the game scope is built; the scope takes it once.
struct LaunchRequest {
  std::string scene;  // content id
  /// Run with the built scope's resolver before the scene loads.
  std::function<void(engine::Resolver&)> prepare;
  /// The scene group to load in place of the bare scene, when `prepare` chose one.
  engine::Ref<LoadingData> group;
  /// Run once with the built scope's resolver, whatever scene follows.
  std::function<void(engine::Resolver&)> cheats;
};

/// Loads the first scene, which boots the game scope. Any other scene is loaded in its place once the scope is built,
/// after `request.prepare` has run with the scope's resolver; the bootstrap scenes keep only `request.cheats`.
/// Throws when the scene does not exist.
void StartGame(engine::Engine& engine, const std::string& scene, LaunchRequest request);

}  // namespace game
