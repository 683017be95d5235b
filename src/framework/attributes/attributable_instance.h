#pragma once
#include "framework/assets/asset_instance.h"
#include "framework/attributes/attributable.h"

namespace game {

/// A pooled scene object that carries attributes: the base of units, devices, projectiles and item pickups. Its map
/// comes from its template's content and stays with it through the pool; resetting a reused instance is the job of
/// its subclass.
class AttributableSceneObjectInstance : public SceneObjectInstance, public IAttributable {
  DESCRIBED(AttributableSceneObjectInstance);
};

}  // namespace game
