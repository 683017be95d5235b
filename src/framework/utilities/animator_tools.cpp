/*
 * Turns a speed into a blend parameter and a world direction into one relative to where a
 * transform faces. The two functions are independent, keep no state and return zero for no
 * movement.
 */
#include "framework/utilities/animator_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace game {

float AnimatorTools::GetAnimatorMovementParam(float walkingSpeed, float runningSpeed, float speed) {
  if (speed == 0) return 0;
  if (speed <= walkingSpeed) return speed * 0.5f / walkingSpeed;
  if (speed <= runningSpeed) return speed * 0.5f / runningSpeed + 0.5f;
  return 1;
}

glm::vec3 AnimatorTools::GetAnimatorMovementDirection(const engine::Transform& transform, glm::vec3 direction) {
  glm::vec3 forward = transform.Forward();
  forward.y = 0;
  float b = 0;
  if (glm::length(forward) > 1e-5f) {
    b = std::acos(std::clamp(glm::normalize(forward).z, -1.0f, 1.0f));
    if (forward.x < 0) b = -b;
  }
  // Rotates by the heading `b`: facing +x gives 90 degrees, so moving along +x becomes (0, 0, 1),
  // straight ahead.
  glm::vec3 v{direction.x * std::cos(b) - direction.z * std::sin(b), 0,
              direction.x * std::sin(b) + direction.z * std::cos(b)};
  const float length = glm::length(v);
  if (length <= 1e-5f) return glm::vec3(0);
  v /= length;
  // Rounded half to even, as the current rounding mode does by default.
  return {std::nearbyint(v.x * 1000) / 1000, 0, std::nearbyint(v.z * 1000) / 1000};
}

}  // namespace game
