/*
 * Counts seconds in an endless coroutine, saves and announces the count at full minutes, and
 * writes it at once on pause or quit. Start-up is itself a coroutine: it waits for Construct,
 * loads the stored count, starts the loop and then subscribes to the game's events. The loop, the
 * reset and the event handler share one counter.
 */
#include "progression/playtime/playtime_manager.h"

#include <cstdint>
#include <string>

#include "framework/composition/game_manager.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

namespace game {

void PlaytimeManager::Construct(DatabaseManager& databaseManager, GameManager& gameManager) {
  _databaseManager = &databaseManager;
  _gameManager = &gameManager;
  _isConstructed = true;
}

void PlaytimeManager::PostInitialize() { StartUp(); }

engine::Async<> PlaytimeManager::StartUp() {
  if (!_isConstructed) co_await engine::WaitUntil([this] { return _isConstructed; });
  // A damaged count is set aside by the loader and counting starts again from 0.
  _secondsPlayed =
      static_cast<int32_t>(SaveKey::LoadInteger(*_databaseManager, DatabaseKey, 0, SaveKey::kMostCount).value_or(0));
  // Not awaited: the loop never ends, so the subscriptions below would not be reached.
  CountSeconds();
  _gameManager->OnApplicationPause.Subscribe(this, &PlaytimeManager::OnPauseOrQuit);
  _gameManager->OnApplicationQuit.Subscribe(this, &PlaytimeManager::OnPauseOrQuit);
  _isEnabled = true;
}

engine::Async<> PlaytimeManager::CountSeconds() {
  for (;;) {
    co_await engine::Delay(1.0);
    ++_secondsPlayed;
    // A count loaded as 130 is first saved and announced at 180, after 50 more seconds.
    if (_secondsPlayed % 60 != 0) continue;
    SaveKey::SaveInteger(*_databaseManager, DatabaseKey, _secondsPlayed);
    OnTimeSpend.Raise(static_cast<double>(_secondsPlayed));
  }
}

void PlaytimeManager::OnPauseOrQuit() {
  if (_isConstructed) _databaseManager->ProvideImmediatly(DatabaseKey, std::to_string(_secondsPlayed));
}

void PlaytimeManager::Dispose() {
  // Without Construct there is no game manager and nothing was subscribed.
  if (_gameManager) {
    _gameManager->OnApplicationPause.Unsubscribe(this, &PlaytimeManager::OnPauseOrQuit);
    _gameManager->OnApplicationQuit.Unsubscribe(this, &PlaytimeManager::OnPauseOrQuit);
  }
  _isEnabled = false;
}

void PlaytimeManagerInstaller::Install(engine::Container& builder) {
  builder.Register<PlaytimeManager>().AsEntryPoint();
}

}  // namespace game

DESCRIBE(game::PlaytimeManager, engine::Object, NAMESPACE("Implementations.Playtime"), INJECT(Construct));
DESCRIBE(game::PlaytimeManagerInstaller, game::Installer, NAMESPACE("Implementations.Playtime"));
