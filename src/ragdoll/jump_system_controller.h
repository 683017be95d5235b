#pragma once
#include <glm/glm.hpp>

#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "ragdoll/ragdoll_types.h"

namespace game {

class AnimationFollowSetup;
class AnimationFollowCore;
class LimbWeightController;
class HitSystemController;
class RecoveryController;
class WeightRecoveryController;

/// One fighter's ragdoll jump: the body goes limp, every limb is thrown on a ballistic arc to the target with some
/// spread, and once it rests the master is brought back to the fight line and the blend weight recovers.
class JumpSystemController final : public engine::Component {
  DESCRIBED(JumpSystemController);

 public:
  void Initialize(AnimationFollowSetup& setup);
  /// Fire-and-forget; does nothing while jumping or dead.
  engine::Async<> TryJump(glm::vec3 targetPosition, float duration, float height);
  /// A limb's launch velocity: the shared one scaled, kicked and swung by limb kind, with noise.
  static glm::vec3 CalculateEnhancedLimbVelocity(glm::vec3 baseVelocity, LimbType type, glm::vec3 position,
                                                 glm::vec3 centre, float hipsMass);
  static glm::vec3 CalculateLimbAngularVelocity(LimbType type);
  /// The launch speed that rises `height` above the higher of the two points in half of `duration`.
  static glm::vec3 BaseVelocity(glm::vec3 from, glm::vec3 target, float duration, float height, float gravity);

 private:
  float _limbRecoveryDelay = 1.5f;  // s
  float _limbRecoveryDuration = 2;  // s
  AnimationFollowCore* _core = nullptr;
  LimbWeightController* _limbWeightController = nullptr;
  HitSystemController* _hitSystemController = nullptr;
  RecoveryController* _recoveryController = nullptr;
  WeightRecoveryController* _weightRecoveryController = nullptr;
  AnimationFollowSetup* _setup = nullptr;
};

}  // namespace game
