// The game: options, then the frame loop.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/composition/launch.h"

namespace {
volatile std::sig_atomic_t quitSignal = 0;
void OnSignal(int) { quitSignal = 1; }
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Duel: two fighters, one thumb."};
  game::LaunchOptions launch;
  app.add_option("--data-dir", launch.dataDir, "Folder for saves (default: $XDG_DATA_HOME/duel)");
  app.add_option("--scene", launch.scene, "Start in this scene of content/scenes/ instead of the first one");
  CLI11_PARSE(app, argc, argv);

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  try {
    engine::Engine engine(game::MakeEngineOptions(launch, argv[0]));
    game::StartGame(engine, launch);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!quitSignal && !engine.QuitRequested()) {
      const auto now = Clock::now();
      engine.Frame(std::chrono::duration<double>(now - last).count());
      last = now;
      // Pace to the target frame rate.
      const auto frame = std::chrono::duration<double>(1.0 / std::max(1, engine.targetFrameRate));
      std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
    }
    engine.NotifyQuit();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "duel: %s\n", e.what());
    return 1;
  }
  return 0;
}
