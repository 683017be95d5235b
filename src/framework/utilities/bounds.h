#pragma once
#include <glm/glm.hpp>

namespace game {

/// An axis-aligned box: its centre and its half size on each axis, in metres.
struct Bounds {
  glm::vec3 center{0};
  glm::vec3 extents{0};
};

}  // namespace game
