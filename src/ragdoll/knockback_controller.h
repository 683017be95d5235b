#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace game {

class AnimationFollowSetup;
class AnimationFollowCore;

/// Shifts the animated master a fixed short way along the fight line, toward the side a force points to.
class KnockbackController final : public engine::Component {
  DESCRIBED(KnockbackController);

 public:
  void Initialize(AnimationFollowSetup& setup);
  void ApplyKnockback(glm::vec3 force);

 private:
  float _forceMultiplier = 0.2f;  // m of the shift
  float _minForceThreshold = 1;
  AnimationFollowSetup* _setup = nullptr;
  AnimationFollowCore* _animationFollowCore = nullptr;
};

}  // namespace game
