#pragma once
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "devtools/cheats/cheat_commands.h"

namespace game {

/// The repeatable `--cheat` option of the game and the test tool; a command that is unknown or has arguments of the
/// wrong form fails the command line, before anything starts.
inline void AddCheatOption(CLI::App& app, std::vector<std::string>& cheats) {
  app.add_option("--cheat", cheats, "A developer command run once after start-up (repeatable); see below")
      ->check([](const std::string& command) { return CheatCommands::Check(command); });
  app.footer("Cheats:\n" + CheatCommands::Help());
}

}  // namespace game
