/*
 * Describes the pooled instance types to the engine and announces when a user hands one back.
 */
#include "framework/assets/asset_instance.h"

DESCRIBE(game::IAssetInstance, engine::Described, NAMESPACE("Services.Assets"));
DESCRIBE(game::SceneObjectInstance, engine::Component, NAMESPACE("Implementations.Fundamentals"),
         INTERFACE(game::IAssetInstance));

namespace game {

void SceneObjectInstance::Release() {
  // With no subscriber, nothing happens and nothing is freed.
  if (_onReleased.Count() > 0) _onReleased.Raise(this);
}

}  // namespace game
