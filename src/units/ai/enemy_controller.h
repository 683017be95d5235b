#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/cancel.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "units/ai/ai_calculated_values.h"

namespace engine {
class Transform;
}

namespace game {

class AnimationFollowCore;
class DeviceAttribute;
class LocalTargetTransformAttribute;
class RecoilController;
class SmurfManager;
class TargetFollowController;
class Unit;
class WeaponsManager;

/// Plays the duel's enemy: decides whether the next shot shall hit or miss, swings the aiming arm toward a matching
/// angle with a speed that may overshoot and is then damped, checks with a horizontal sphere cast that the arm
/// points at the player's body (or past it, for a planned miss) and fires only when the check agrees. Between shots
/// the arm sways. Every number comes from the level's AI values, drawn when the controller is enabled.
class EnemyController final : public engine::Component {
  DESCRIBED(EnemyController);

 public:
  void Construct(WeaponsManager& weaponsManager, SmurfManager& smurfManager);

  bool IsAiming() const { return _isAiming; }
  float TargetAngle() const { return _targetAngle; }
  /// The angle, degrees, that a planned hit or miss aims at from the shoulder.
  float CalculateTargetAngle(bool shouldHit);
  /// Whether the cast from the aim object toward the player agrees with the plan.
  bool ValidateShot(bool shouldHit);

 private:
  void Enable() override;
  void Disable() override;
  void Tick() override;

  engine::Async<> AIBehaviorLoop(engine::CancelToken token);
  engine::Async<> AimAndShoot(engine::CancelToken token);
  engine::Async<> IncreaseDamage();
  void UpdateAimingMovement();
  void UpdateIdleMovement();
  void SetNewIdleTarget();
  bool HasReloadRequired() const;
  bool HoldsDevice() const;
  float CurrentAngle() const;
  const AICalculatedValues& Values() const { return *_aiValues; }

  engine::Ref<Unit> _unit;
  engine::Ref<TargetFollowController> _targetFollowController;
  engine::Ref<engine::Transform> _enemyShoulder;
  engine::Ref<RecoilController> _recoilController;
  engine::Ref<AnimationFollowCore> _animationFollowCore;
  engine::Ref<engine::Transform> _playerHips;
  engine::Ref<engine::Transform> _playerHead;
  engine::Ref<engine::Transform> _playerLeftFoot;
  engine::Ref<engine::Transform> _playerRightFoot;
  uint32_t _raycastLayers = 0xFFFFFFFFu;
  float _sphereRadius = 0.3f;  // m
  float _castDistance = 150;   // m
  WeaponsManager* _weaponsManager = nullptr;
  std::shared_ptr<DeviceAttribute> _deviceAttribute;
  std::shared_ptr<LocalTargetTransformAttribute> _localTargetAttribute;
  float _targetAngle = 0;                // degrees
  float _aimVelocity = 0;                // degrees per second, signed
  float _idleTargetAngle = 0;            // degrees
  double _lastIdleTargetChangeTime = 0;  // seconds of game time
  double _aimStartTime = 0;
  float _totalAimDuration = 0;  // seconds
  bool _isAiming = false;
  bool _hasOvershot = false;
  bool _canShoot = true;
  std::array<engine::Transform*, 10> _castResults{};  // transforms the validation cast met
  std::vector<engine::RaycastHit> _castHits;          // kept between casts, so that aiming does not allocate
  engine::CancelSource _cancellationTokenSource;
  SmurfManager* _smurfManager = nullptr;
  std::optional<AICalculatedValues> _aiValues;
  bool _initialized = false;
};

}  // namespace game
