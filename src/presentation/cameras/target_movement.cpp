/*
 * Reads two pairs of keys per axis on each physics step and shifts a transform by the result.
 */
#include "presentation/cameras/target_movement.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"

namespace game {

namespace {
/// -1, 0 or 1 from a pair of keys each.
float Axis(const engine::Input& input, const char* minus, const char* minusAlt, const char* plus, const char* plusAlt) {
  const bool down = input.IsKeyDown(minus) || input.IsKeyDown(minusAlt);
  const bool up = input.IsKeyDown(plus) || input.IsKeyDown(plusAlt);
  // Opposite keys held together give 1 - 1 = 0, and both keys of one side count once.
  return static_cast<float>(up) - static_cast<float>(down);
}
}  // namespace

void TargetMovement::FixedTick() {
  engine::Transform* t = _transform.Get();
  if (!t) return;
  const engine::Input& input = engine::Engine::Current().input();
  const float horizontal = Axis(input, "Left", "A", "Right", "D");
  const float vertical = Axis(input, "Down", "S", "Up", "W");
  // The two axes are not normalised: at a speed of 0.1 a diagonal step is about 0.14 long.
  t->SetPosition(t->Position() + glm::vec3(horizontal * _speed, vertical * _speed, 0));
}

}  // namespace game

DESCRIBE(game::TargetMovement, engine::Component, EDITOR_FIELD(_speed), EDITOR_FIELD(_transform),
         NAMESPACE("Implementations.Cameras"));
