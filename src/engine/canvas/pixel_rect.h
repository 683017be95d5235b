#pragma once
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

/// An axis-aligned rectangle by its corners. In screen pixels y is up and (0, 0) is the bottom-left corner.
struct PixelRect {
  glm::vec2 min{0};
  glm::vec2 max{0};

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const PixelRect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  PixelRect Intersect(const PixelRect& o) const {
    PixelRect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);
    return r;
  }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
