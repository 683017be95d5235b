#include "framework/composition/bootstrap.h"

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"

DESCRIBE(game::Loader, engine::Component, EDITOR_FIELD(_bootstrapScene), EDITOR_FIELD(_additive));
DESCRIBE(game::BootstrapController, engine::Component, EDITOR_FIELD(_gameScope), EDITOR_FIELD(_targetFrameRate));

namespace game {

void Loader::Start() {
  // Nobody awaits the load: a failure is logged as an unobserved task error and the game stays here.
  LoadScene(_bootstrapScene, _additive);
}

engine::Async<> Loader::LoadScene(std::string id, bool additive) {
  auto op = engine::Engine::Current().catalogue().LoadScene(id, additive);
  co_await op->Wait();
  if (!op->Succeeded()) throw std::runtime_error(op->Error());
}

void BootstrapController::Start() {
  auto& e = engine::Engine::Current();
  e.screenSleepTimeout = -1;  // never sleep
  e.targetFrameRate = _targetFrameRate;
  if (_gameScope) _gameScope->Build();
}

}  // namespace game
