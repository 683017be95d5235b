#pragma once
#include <string>
#include <vector>

#include "engine/core/injection.h"

namespace game {

/// The developer commands given with `--cheat "NAME ARGUMENTS"`, run once after start-up with the game's services.
/// They reach the inventory, equipment, upgrade and case-drop cheats, which have no screen.
class CheatCommands {
 public:
  /// Empty when the text names a known command with arguments of the right form; else what is wrong with it.
  static std::string Check(const std::string& command);
  /// One line per command, for --help.
  static std::string Help();
  /// Runs the commands in order. One whose arguments name nothing that exists logs an error and changes nothing.
  static void Run(engine::Resolver& resolver, const std::vector<std::string>& commands);
};

}  // namespace game
