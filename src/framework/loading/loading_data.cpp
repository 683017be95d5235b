/*
 * Describes the scene-group types to the editor and builds the one-scene group that start-up uses
 * when a launch request names a scene by id.
 */
#include "framework/loading/loading_data.h"

DESCRIBE(game::LoadingParameters, engine::Described, NAMESPACE("Implementations.Loading"),
         EDITOR_FIELD(_assetReference), EDITOR_FIELD(_loadSceneMode), EDITOR_FIELD(_isActive),
         EDITOR_FIELD(_isUnloadable));
DESCRIBE(game::LoadingData, game::ScriptableNodeObject, NAMESPACE("Implementations.Loading"), INTERFACE(game::IData),
         EDITOR_FIELD(_loadingParameters), EDITOR_FIELD(PreloadContracts));

namespace game {

std::unique_ptr<LoadingData> LoadingData::ForScene(std::string sceneId) {
  auto data = std::make_unique<LoadingData>();
  // The last flag is false, so Unload takes this scene down when another group loads.
  data->_loadingParameters.emplace_back(std::move(sceneId), game::LoadSceneMode::Additive, true, false);
  return data;
}

}  // namespace game
