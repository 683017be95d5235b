#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace game {

/// The value that one touch action delivers at each change of its pointer. Pixels, y up.
struct Pointer {
  /// Finger down, or the mouse's left button held.
  bool Contact = false;
  glm::vec2 Position{0};
  /// The movement that the device reports with this value.
  glm::vec2 Delta{0};
  /// Present only when the device reports a pressure above 0.
  std::optional<float> Pressure;
};

}  // namespace game
