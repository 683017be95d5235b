#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace game {

/// Walks its object round a closed path of points in the world at a steady speed, facing the way it goes: a body
/// for scenery to react to in sample scenes.
class PathFollower final : public engine::Component {
  DESCRIBED(PathFollower);

 private:
  void Start() override;
  void Tick() override;

  std::vector<glm::vec3> _points;  // metres, in the world
  float _speed = 2;                // metres per second
  size_t _next = 0;
};

}  // namespace game
