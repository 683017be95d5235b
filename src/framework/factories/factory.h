#pragma once
#include "engine/core/describe.h"
#include "framework/composition/scriptable_node_object.h"

namespace game {

/// Marker of every factory handed out by the factory registry.
class IFactory : public virtual engine::Described {
  DESCRIBED(IFactory);
};

/// Base of the factory configuration assets (units, devices, projectiles, loot, cases, offer views).
class AbstractFactoryConfig : public ScriptableNodeObject, public IFactory {
  DESCRIBED(AbstractFactoryConfig);
};

}  // namespace game
