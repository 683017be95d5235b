// The game: options, then the frame loop.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "devtools/cheats/cheat_option.h"
#include "devtools/launch/launch_game.h"
#include "engine/core/engine.h"
#include "engine/device/game_loop.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"

// The launch options and the report span keep their defaults unless the command line sets them,
// and both are complete before the engine is built.
int main(int argc, char** argv) {
  CLI::App app{"Duel: two fighters, one thumb."};
  game::LaunchOptions launch;
  app.add_option("--data-dir", launch.dataDir, "Folder for saves (default: $XDG_DATA_HOME/duel)");
  app.add_option("--scene", launch.scene, "Start in this scene of content/scenes/ instead of the first one");
  double reportSeconds = 0;
  app.add_option("--report-frames", reportSeconds, "Log the frame rate after every span of this many seconds");
  game::AddCheatOption(app, launch.cheats);
  // CLI11 makes main return here on a bad argument or on --help, so neither engine nor window is
  // created then.
  CLI11_PARSE(app, argc, argv);

  try {
    // Locals are destroyed in reverse order, so the renderer goes first and the engine outlives
    // the window.
    engine::Engine engine(game::MakeEngineOptions(launch, argv[0]));
    engine::Window window("Duel");
    engine::Renderer renderer(engine);
    game::LaunchGame(engine, launch);
    engine::RunGameLoop(engine, window, renderer, reportSeconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "duel: %s\n", e.what());
    return 1;
  }
  return 0;
}
