#pragma once
#include <optional>
#include <random>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/engine.h"

namespace game {
class Interactable;
}

namespace playtest {

/// Where a tap on a target lands, and whether a touch there would reach it, asked of the game's own pick.
class Touches {
 public:
  explicit Touches(engine::Engine& engine) : _engine(engine), _random(static_cast<uint32_t>(engine.Options().seed)) {}

  /// The target's centre in screen pixels: its canvas rectangle's centre or the screen point of its position; none
  /// when there is no such target.
  std::optional<glm::vec2> Centre(const std::string& target) const;
  /// A touch at the target's centre would reach the target's interactable, or, on the engine's own screens, the
  /// target itself.
  bool Reaches(const std::string& target) const;

  /// The next random gesture of a monkey run: pointer, start, end and frames to hold. Buttons are aimed at half the
  /// time.
  struct Gesture {
    int pointer;
    glm::vec2 from, to;
    int frames;
  };
  Gesture NextGesture();

 private:
  game::Interactable* PickAt(glm::vec2 pixel) const;

  engine::Engine& _engine;
  std::mt19937 _random;
};

}  // namespace playtest
