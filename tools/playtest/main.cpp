// playtest: runs the real game with the real content and no window, at 1/60 s a frame, driven by a script.
// Exit 0; 1 for a failed command; 2 for bad usage; 3 when the script ran through but the game logged an error.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "devtools/cheats/cheat_option.h"
#include "devtools/launch/launch_game.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "script.h"

int main(int argc, char** argv) {
  CLI::App app{"playtest: drive the game headless with a script"};
  game::LaunchOptions launch;
  std::string script = "-", now, size;
  bool allowErrors = false, draw = false;
  launch.seed = 1;
  app.add_option("--data-dir", launch.dataDir, "Folder for saves (default: a fresh temporary folder)");
  app.add_option("--seed", launch.seed, "Random seed");
  app.add_option("--now", now, "Local wall time at start, as YYYY-MM-DDTHH:MM:SS");
  app.add_option("--size", size, "Screen size WxH in pixels (default 540x960)");
  app.add_flag("--draw", draw, "Draw every frame, not only for shots");
  app.add_option("--scene", launch.scene, "Go to this scene of content/scenes/ once the game scope is built");
  game::AddCheatOption(app, launch.cheats);
  app.add_flag("--allow-errors", allowErrors, "Exit 0 even when the game logged an error");
  app.add_option("SCRIPT", script, "Script file, or - for standard input")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }

  int width = 540, height = 960;  // the 1080x1920 layout at half size
  if (!size.empty()) {
    char x = 0;
    std::istringstream in(size);
    if (!(in >> width >> x >> height) || x != 'x' || width < 1 || height < 1 || !in.eof()) {
      std::fprintf(stderr, "playtest: --size wants WxH, such as 1080x1920\n");
      return 2;
    }
  }

  std::string text;
  if (script == "-") {
    std::stringstream s;
    s << std::cin.rdbuf();
    text = s.str();
  } else {
    std::ifstream in(script);
    if (!in) {
      std::fprintf(stderr, "playtest: cannot read %s\n", script.c_str());
      return 2;
    }
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
  }

  std::filesystem::path temp;
  if (launch.dataDir.empty()) {
    char pattern[] = "/tmp/duel-playtest-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    temp = pattern;
    launch.dataDir = temp.string();
  }
  // "restart" lines cut the script into runs of the game, one after another on the same data folder. Each run
  // sees the whole script with the other runs' lines blank, so failures name the script's own line numbers.
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  auto isRestart = [](const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line.substr(first, line.find_last_not_of(" \t\r") - first + 1) == "restart";
  };
  std::vector<std::string> runs;
  for (size_t begin = 0; begin <= lines.size();) {
    size_t end = begin;
    while (end < lines.size() && !isRestart(lines[end])) ++end;
    std::string run;
    for (size_t i = 0; i < lines.size(); ++i) run += (i >= begin && i < end ? lines[i] : std::string()) + "\n";
    runs.push_back(std::move(run));
    begin = end + 1;
  }
  int result = 0;
  engine::Log::ResetCounts();
  for (const std::string& run : runs) {
    try {
      engine::Engine engine(game::MakeEngineOptions(launch, argv[0]));
      if (!now.empty()) {
        auto ticks = playtest::ParseLocalTime(now);
        if (!ticks) {
          std::fprintf(stderr, "playtest: --now wants YYYY-MM-DDTHH:MM:SS\n");
          return 2;
        }
        // The calendar starts at the given time and runs with the game's unscaled clock.
        const int64_t start = *ticks;
        engine.calendar.SetSource([start, &engine] {
          return start + static_cast<int64_t>(engine.time.UnscaledNow() * engine::Calendar::kTicksPerSecond);
        });
      }
      playtest::Drawing drawing(engine, width, height);
      if (draw) drawing.Renderer().SetDrawEachFrame(true);
      game::LaunchGame(engine, launch);
      playtest::Runner runner(engine, drawing);
      result = runner.Run(run);
      engine.NotifyQuit();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "playtest: %s\n", e.what());
      result = 1;
    }
    if (result != 0) break;
  }
  if (!temp.empty()) std::filesystem::remove_all(temp);
  if (result == 0 && engine::Log::ErrorCount() > 0 && !allowErrors) {
    std::fprintf(stderr, "playtest: the game logged %d error(s)\n", engine::Log::ErrorCount());
    return 3;
  }
  return result;
}
