#pragma once
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace game {
class Unit;
}

namespace playtest {

/// The first active component of the class in the world, or null.
template <typename T>
T* FindComponent(engine::World& world) {
  T* found = nullptr;
  for (auto& scene : world.Scenes())
    for (auto& root : scene->Roots())
      root->Visit([&](engine::SceneObject& o) {
        if (!found && o.IsActiveInHierarchy()) found = o.GetComponent<T>();
      });
  return found;
}

/// The fighters of the running match, from its start step.
struct Duel {
  game::Unit* player = nullptr;
  game::Unit* enemy = nullptr;
};
Duel FindDuel(engine::World& world);

}  // namespace playtest
