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

  /// Whether a touch could press something now: an active, interactable button or joystick whose centre a touch
  /// reaches, or one of the engine's own open screens (the gallery's picker and cropper, which have their own
  /// buttons).
  bool AnyTappable() const;
  /// What the player sees, as text that changes whenever the screen does: the loaded scenes, the active full
  /// screens and the engine's open screens.
  std::string Screens() const;

 private:
  game::Interactable* PickAt(glm::vec2 pixel) const;

  engine::Engine& _engine;
  std::mt19937 _random;
};

}  // namespace playtest
