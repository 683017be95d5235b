#pragma once
#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class SceneObject;

/// Touches read straight from the engine's pointers, for the engine's own screens (which sit below the game's
/// input layer). Only touches that began after the last `Reset` count, so a screen is not tapped by the touch that
/// opened it. A touch that lifts within a small distance of where it went down is a tap.
class ScreenTaps {
 public:
  struct Touch {
    int id;
    glm::vec2 position;  // screen pixels, y up
    glm::vec2 delta;     // since the last frame
    bool travelled;      // moved beyond a tap's reach since it went down
  };

  void Reset();
  /// Reads this frame's pointers; call once a frame.
  void Update();
  /// Where a tap ended in this frame, if one did.
  std::optional<glm::vec2> Tap() const { return _tap; }
  /// The counted touches that are down, in pointer order.
  const std::vector<Touch>& Down() const { return _down; }

  /// The first of `targets` that is, or holds, the front-most canvas element under a screen point.
  static SceneObject* Hit(glm::vec2 screen, const std::vector<SceneObject*>& targets);

 private:
  struct State {
    bool contact = false;
    bool counted = false;
    bool travelled = false;
    glm::vec2 start{0};
  };
  std::array<State, 10> _states{};
  std::vector<Touch> _down;
  std::optional<glm::vec2> _tap;
};

}  // namespace engine
