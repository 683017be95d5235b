#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing.h"
#include "engine/core/engine.h"
#include "engine/core/type.h"
#include "match/weapons/weapon_id.h"
#include "touches.h"

namespace playtest {

/// Local time text to calendar ticks.
std::optional<int64_t> ParseLocalTime(const std::string& text);

/// Runs script commands against a running engine.
class Runner {
 public:
  Runner(engine::Engine& engine, Drawing& drawing) : _engine(engine), _drawing(drawing), _touches(engine) {}
  /// Returns the exit code: 0, or 1 for a failed command (its line is named on stderr).
  int Run(const std::string& script);

 private:
  void Step();
  /// Components enabled or disabled, coroutines and tweens begun: what a frame that starts or ends something moves.
  uint64_t Begun() const;
  bool RunUntil(const std::string& target, double seconds, bool wantActive);
  std::optional<engine::Json> Print(const std::string& target);
  void Stats();
  bool Tap(const std::string& target, int fingers = 1);
  bool Hammer(const std::string& target, double seconds);
  /// Random touches for `seconds` of game time; empty, or what keeps the player on a screen they cannot leave.
  std::string Monkey(double seconds);
  /// Where the fighters of the running match stand, for a report; empty outside a match.
  std::string WhereTheFightersAre();
  /// Waits for a match and plays the player's side through touches on the joystick until the match has ended;
  /// false when it has not ended within `seconds`.
  /// Plays the player's side until the match ends; `weapon` (a weapon's name, or empty) is chosen for the match when
  /// the command runs before the level starts, and an idle player never touches.
  bool Fight(double seconds, const std::string& weapon, bool idle);
  /// Chooses a weapon (by name) for the next match, and keeps it chosen until that match exists.
  void HoldWeapon(const std::string& weapon);
  /// Once a frame: selects the held weapon again, or lets it go once the match exists.
  void KeepWeapon();

  engine::Engine& _engine;
  Drawing& _drawing;
  Touches _touches;
  std::optional<game::WeaponId> _heldWeapon;  // for the next match, until it exists
  glm::vec2 _finger{0};                       // where the script's one finger is, pixels
  std::vector<double> _frameMicros;
  double _physicsMicros = 0;                         // inside the physics library since the last stats
  uint64_t _physicsSteps = 0, _physicsSubsteps = 0;  // fixed steps and their substeps since the last stats
  // Since the last stats: every allocation, and the frames that began and ended nothing and loaded no content, with
  // what they allocated.
  uint64_t _allocations = 0, _quietFrames = 0, _quietAllocations = 0;
};

}  // namespace playtest
