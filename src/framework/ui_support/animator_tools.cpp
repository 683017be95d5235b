/*
 * Steps animator floats towards a target over frames and computes blend inputs for movement. A
 * ramp reads the animator's value once, then advances its own copy through MoveTowards and writes
 * it back each frame. The movement calculations keep no state.
 */
#include "framework/ui_support/animator_tools.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/scene/transform.h"

namespace game {
namespace {

float MoveTowards(float current, float target, float step) {
  // Returning the target itself, not a sum, lets the ramp's loop end on an exact comparison.
  if (std::abs(target - current) <= step) return target;
  return current + (target > current ? step : -step);
}

/// Degrees between two vectors; 0 when either is too short to have a direction.
float Angle(glm::vec3 from, glm::vec3 to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

/// To 3 decimal places, halves to the even neighbour.
float Round3(float value) {
  // The default rounding mode breaks ties to even.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0);
}

}  // namespace

engine::Async<> AnimatorTools::SettingFloat(engine::Animator& animator, int parameter, float targetVal, float time,
                                            engine::CancelToken token) {
  float value = animator.GetFloat(parameter);
  // The time is per unit, not per ramp: at 0.5 the rate is 2, so 0 to 1 takes half a second and 0
  // to 2 a whole one.
  const float rate = time == 0 ? std::numeric_limits<float>::max() : 1 / time;  // parameter units per second
  while (value != targetVal && !token.IsCancelled()) {
    const float step = rate * engine::Engine::Current().time.DeltaTime();
    value = MoveTowards(value, targetVal, step);
    animator.SetFloat(parameter, value);
    co_await engine::NextFrame();
  }
}

engine::Async<> AnimatorTools::SettingFloat(engine::Animator& animator, std::string parameter, float targetVal,
                                            float time, engine::CancelToken token) {
  co_await SettingFloat(animator, engine::Animator::StringToHash(parameter), targetVal, time, std::move(token));
}

float AnimatorTools::GetAnimatorMovementParam(float walkingSpeed, float runningSpeed, float speed) {
  // Keeps a walking speed of 0 from leading to 0 / 0 below.
  if (speed == 0) return 0;
  // With walking 2 and running 6, speed 1 gives 0.25, 2 gives 0.5, 3 gives 0.75 and 6 gives 1.
  if (walkingSpeed >= speed) return speed * 0.5f / walkingSpeed;
  if (runningSpeed >= speed) return speed * 0.5f / runningSpeed + 0.5f;
  return 1;
}

glm::vec3 AnimatorTools::GetAnimatorMovementDirection(const engine::Transform& transform, glm::vec3 direction) {
  const glm::vec3 forward = transform.Forward();
  float angle = glm::radians(Angle(forward, glm::vec3(0, 0, 1)));
  // Angle has no sign, so the side comes from x. Facing +X gives 90 degrees, which turns the
  // direction (1, 0, 0) into (0, 0, 1), straight ahead.
  if (forward.x < 0) angle = -angle;
  const float x = direction.x * std::cos(angle) - direction.z * std::sin(angle);
  const float z = direction.x * std::sin(angle) + direction.z * std::cos(angle);
  glm::vec3 flat(x, 0, z);
  const float length = glm::length(flat);
  flat = length > 1e-5f ? flat / length : glm::vec3(0);
  return {Round3(flat.x), 0, Round3(flat.z)};
}

}  // namespace game
