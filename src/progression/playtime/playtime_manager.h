#pragma once
#include <chrono>
#include <cstdint>

#include "engine/core/async.h"
#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class DatabaseManager;
class GameManager;

/// Counts the seconds of scaled game time since the count was last reset, keeps the count under "Playtime" and
/// announces every full minute. The daily tasks reset it with each new day of tasks.
class PlaytimeManager final : public engine::Object, public engine::IPostInitializable, public engine::IDisposable {
  DESCRIBED(PlaytimeManager);

 public:
  static constexpr const char* DatabaseKey = "Playtime";

  /// Raised with the new count, in seconds, each time it reaches a multiple of 60.
  engine::Event<double> OnTimeSpend;

  void Construct(DatabaseManager& databaseManager, GameManager& gameManager);
  /// Loads the count, starts counting and listens to pause and quit.
  void PostInitialize() override;
  void Dispose() override;

  std::chrono::seconds PlayedTime() const { return std::chrono::seconds(_secondsPlayed); }
  int32_t SecondsPlayed() const { return _secondsPlayed; }
  bool IsEnabled() const { return _isEnabled; }
  /// Written with the next full minute, pause or quit.
  void ResetSecondsPlayed() { _secondsPlayed = 0; }

 private:
  engine::Async<> StartUp();
  engine::Async<> CountSeconds();
  void OnPauseOrQuit();

  DatabaseManager* _databaseManager = nullptr;
  GameManager* _gameManager = nullptr;
  int32_t _secondsPlayed = 0;
  bool _isConstructed = false;
  bool _isEnabled = false;
};

/// Registers the playtime tracker as an entry point.
class PlaytimeManagerInstaller final : public Installer {
  DESCRIBED(PlaytimeManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
};

}  // namespace game
