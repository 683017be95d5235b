#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/async.h"

namespace engine {
class Transform;
}

namespace game {

/// Ramps of animator parameters and the blend values of the movement animation.
class AnimatorTools {
 public:
  AnimatorTools() = delete;

  /// Moves a float parameter to `targetVal` at 1 / `time` units per second of scaled time, one step a frame (at once
  /// when `time` is 0). A cancelled ramp ends quietly where it is. Ends with the animator if it is destroyed.
  static engine::Async<> SettingFloat(engine::Animator& animator, int parameter, float targetVal, float time,
                                      engine::CancelToken token);
  static engine::Async<> SettingFloat(engine::Animator& animator, std::string parameter, float targetVal, float time,
                                      engine::CancelToken token);

  /// 0 to 0.5 over walking speeds, 0.5 to 1 up to the running speed, 1 beyond.
  static float GetAnimatorMovementParam(float walkingSpeed, float runningSpeed, float speed);
  /// A world direction on the ground plane, seen from the transform's facing: normalised, x and z to 3 decimals.
  static glm::vec3 GetAnimatorMovementDirection(const engine::Transform& transform, glm::vec3 direction);
};

}  // namespace game
