/*
 * Passes the application's pause and quit signals on to the game in two steps. The installer
 * clones the provider from its template and gives it to the manager as a construction parameter.
 * The provider listens to the engine from Awake to Destroyed, and the manager listens to the
 * provider from Construct to Dispose, each raising events of its own.
 */
#include "framework/composition/game_manager.h"

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

DESCRIBE(game::GameEventsProvider, engine::Component);
// The parameter name must stay equal to the one Install gives to WithParameter, since that is how
// the cloned provider reaches Construct.
DESCRIBE(game::GameManager, engine::Described, INJECT(Construct, "gameEventsProvider"));
DESCRIBE(game::GameManagerInstaller, game::Installer, EDITOR_FIELD(_template));

namespace game {

void GameEventsProvider::Awake() {
  auto& e = engine::Engine::Current();
  // The provider has to outlive the scene it was made in, or the manager would stop hearing the
  // engine after the next single-mode load.
  e.world().KeepAcrossLoads(GetSceneObject());
  e.onApplicationPause.Subscribe(this, &GameEventsProvider::HandlePause);
  e.onApplicationQuit.Subscribe(this, &GameEventsProvider::HandleQuit);
}

void GameEventsProvider::Destroyed() {
  auto& e = engine::Engine::Current();
  e.onApplicationPause.Unsubscribe(this, &GameEventsProvider::HandlePause);
  e.onApplicationQuit.Unsubscribe(this, &GameEventsProvider::HandleQuit);
}

// The flag is dropped, so listeners cannot tell a pause from a resume.
void GameEventsProvider::HandlePause(bool) { OnPauseApplication.Raise(); }
void GameEventsProvider::HandleQuit() { OnQuitApplication.Raise(); }

void GameManager::Construct(GameEventsProvider& gameEventsProvider) {
  _gameEventsProvider = &gameEventsProvider;
  gameEventsProvider.OnQuitApplication.Subscribe(this, &GameManager::HandleQuit);
  gameEventsProvider.OnPauseApplication.Subscribe(this, &GameManager::HandlePause);
}

void GameManager::Initialize() { engine::Log::Info("Game Manager Installed"); }

void GameManager::Dispose() {
  // Empty if Construct never ran, in which case there is nothing to unsubscribe.
  if (!_gameEventsProvider) return;
  _gameEventsProvider->OnQuitApplication.Unsubscribe(this, &GameManager::HandleQuit);
  _gameEventsProvider->OnPauseApplication.Unsubscribe(this, &GameManager::HandlePause);
}

void GameManager::HandleQuit() { OnApplicationQuit.Raise(); }
void GameManager::HandlePause() { OnApplicationPause.Raise(); }

void GameManagerInstaller::Install(engine::Container& builder) {
  if (!_template) throw std::runtime_error("GameManagerInstaller has no provider template");
  // The provider is made now, while the installers run, so that it exists before any manager.
  auto* provider = dynamic_cast<GameEventsProvider*>(engine::Engine::Current().catalogue().Clone(*_template, nullptr));
  builder.Register<GameManager>().AsEntryPoint().WithParameter("gameEventsProvider", provider);
}

}  // namespace game
