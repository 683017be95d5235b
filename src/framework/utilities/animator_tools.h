#pragma once
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {

/// Converts movement into the blend values that fighters' animator controllers expect.
struct AnimatorTools {
  /// 0 at rest, 0.5 at walking speed, 1 at running speed and above; linear within each band.
  static float GetAnimatorMovementParam(float walkingSpeed, float runningSpeed, float speed);
  /// A world direction turned into the transform's horizontal heading and normalized; x and z rounded to 3 places.
  static glm::vec3 GetAnimatorMovementDirection(const engine::Transform& transform, glm::vec3 direction);
};

}  // namespace game
