#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/async.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

class AnimationFollowSetup;
class HitSystemController;
class JumpSystemController;
class LimbWeightController;
class SkipBonesController;
class ArmIKController;
class GroundChecker;
class WeightRecoveryController;

/// The core of one fighter's active ragdoll: the blend weight with which the physical slave follows the animated
/// master, the dead, jumping and recovering states, the start-up of the ragdoll controllers, the per-step follow, the
/// reaction to a lost ground, and death.
class AnimationFollowCore : public engine::Component {
  DESCRIBED(AnimationFollowCore);

 public:
  bool IsJumping() const { return _isJumping; }
  bool IsDead() const { return _isDead; }
  bool IsRecovering() const { return _isRecovering; }
  bool IsFalling() const;
  /// Near the default blend, not recovering, and every limb near full strength.
  bool IsStand() const;
  float BlendWeight() const { return _blendWeight; }
  float DefaultBlend() const { return _defaultBlend; }
  AnimationFollowSetup* Setup() const { return _setup.Get(); }

  /// Stores the weight and announces it, also when it did not change.
  void SetBlendWeight(float newBlendWeight);
  /// Lowers the weight only when the new value is strictly below it.
  bool TryReduceBlendWeight(float newBlendWeight);
  void SetJumping(bool jumping) { _isJumping = jumping; }
  /// The fighter's death. The death handler calls it once.
  virtual void Kill();
  void TryJump(glm::vec3 targetPosition, float duration, float height);

  engine::Event<float> OnBlendWeightChanged;

 protected:
  void Enable() override;
  void Disable() override;
  void FixedTick() override;
  void LateTick() override;
  void Destroyed() override;

 private:
  void InitializeControllers();
  engine::Async<> InitializeAsync();
  void InitializeCollisionDetectors();
  void FollowAnimation();
  void UpdateRecoveryState();
  void OnGroundLostHandler();
  engine::Async<> HandleGroundLost();
  void OnGroundFoundHandler() {}
  void DropWeapon(glm::vec3 lastHitForce);
  engine::Async<> StartDeathBounceEffect(engine::CancelToken token);
  engine::Async<> FollowHips(engine::CancelToken token);

  engine::Ref<AnimationFollowSetup> _setup;
  float _blendWeight = 0.2f;
  float _defaultBlend = 0.2f;
  float _forceCoefficient = 1;
  float _torqueCoefficient = 1;
  float _recoveryCooldown = 0.5f;           // s after a recovery before the hips check starts
  float _positionTolerance = 0.25f;         // m between master and slave hips that counts as caught up
  float _positionToleranceDuration = 0.2f;  // s
  float _deathBounceForce = 3;              // N·s of the first bounce
  float _deathBounceDuration = 2;           // s
  float _bounceInterval = 0.3f;             // s
  bool _dropWeapon = true;                  // off where a DropWeaponHandler drops a copy of the weapon in its place

  bool _isDead = false;
  bool _isJumping = false;
  bool _isRecovering = false;
  double _recoveryTime = 0;
  bool _isCurrentRecovery = false;
  float _positionToleranceTimer = 0;
  bool _subscribedToGround = false;
  // What death switched off, given back at the next enable: the look-at constraints' weights and flags.
  struct SavedConstraint {
    float weight;
    bool active;
  };
  std::vector<SavedConstraint> _constraintsBeforeDeath;
  bool _nonPhysicsBonesBeforeDeath = true;
  bool _deathToUndo = false;
  WeightRecoveryController* _weightRecoveryController = nullptr;
  HitSystemController* _hitSystemController = nullptr;
  JumpSystemController* _jumpSystemController = nullptr;
  LimbWeightController* _limbWeightController = nullptr;
  SkipBonesController* _skipBonesController = nullptr;
  ArmIKController* _armIkController = nullptr;
  GroundChecker* _groundChecker = nullptr;
};

}  // namespace game
