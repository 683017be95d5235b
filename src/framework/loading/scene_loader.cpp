/*
 * Waits a short delay after being enabled, then hands its group to the injected manager, under a
 * token tied to the component staying enabled.
 */
#include "framework/loading/scene_loader.h"

#include "framework/loading/loading_manager.h"

DESCRIBE(game::SceneLoader, engine::Component, NAMESPACE("Implementations.Loading"), EDITOR_FIELD(_data),
         INJECT(Construct));

namespace game {

void SceneLoader::Enable() { LoadAfterDelay(WhileEnabled()); }

engine::Async<> SceneLoader::LoadAfterDelay(engine::CancelToken token) {
  co_await engine::Delay(kDelay, token);
  if (_loadingManager) co_await _loadingManager->Load(_data.Get());
}

}  // namespace game
