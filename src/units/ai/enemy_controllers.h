#pragma once
#include <memory>
#include <vector>

#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "framework/attributes/attributable.h"
#include "framework/utilities/stop_watch.h"
#include "units/ai/ai_states.h"
#include "units/ai/state_machine.h"

namespace game {
class AttackDistanceAttribute;
class Device;
class SpawnPointAttribute;
}  // namespace game

namespace game::ai {

/// A shooting bout: after `startDelay` seconds it turns toward the target and asks to fire every frame, asks for a
/// reload when the device is spent, and completes when that reload ends.
class ShootingState final : public UnitState {
  DESCRIBED(ShootingState);

 public:
  ShootingState(IAttributable& unit, engine::Ref<engine::Transform> transform, float startDelay);
  ~ShootingState() override;

  void Enter(IStateMachine& stateMachine) override;
  void Update() override;
  void Exit() override;

 private:
  void HandleDeviceAttributeAdded(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  void HandleDeviceAttributeRemoved(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  void Unsubscribe();

  std::shared_ptr<DeviceAttribute> _deviceAttribute;
  StopWatch _delayWatch{0, true};
  float _startDelay;                      // seconds
  engine::Ref<Device> _subscribedDevice;  // what Enter subscribed to
};

/// The common life of the walking enemies: waits for a held device, builds its states and transitions, ticks the
/// machine until the unit dies, and resets and frees everything when disabled.
class WalkingEnemyController : public engine::Component {
  DESCRIBED(WalkingEnemyController);

 public:
  const StateMachine& Machine() const { return _stateMachine; }
  /// The class name of the active state, "None" before set-up.
  const std::string& ActiveState() const { return _stateMachine.ActiveStateName(); }

 protected:
  WalkingEnemyController() = default;
  void Enable() override;
  void Disable() override;
  void Tick() override;
  void FixedTick() override;

  virtual void ReceiveDeviceCharacteristics(Device& device);
  virtual void SetupStateMachine() = 0;
  /// A guard that the held device carries neither effect under EffectsTag.
  template <typename A, typename B>
  std::shared_ptr<IStateCondition> DeviceFree() const;
  std::shared_ptr<IStateCondition> HasRoute() const;
  float AttackDistance() const;

  engine::Ref<IAttributable> _attributable;
  engine::Ref<engine::Transform> _transform;
  std::vector<engine::Ref<engine::Transform>> _patrolPoints;
  float _contactRange = 0.75f;  // fraction of the attack distance at which chasing stops
  StateMachine _stateMachine;
  std::shared_ptr<AttackDistanceAttribute> _attackDistanceAttribute;
  std::unique_ptr<PatrollingState> _patrolState;
  std::unique_ptr<IdleState> _idleState;
  std::unique_ptr<ChasingState> _chasingState;
  engine::Ref<Device> _device;
  bool _isDead = false;

 private:
  engine::Async<> Setup(engine::CancelToken token);
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  void HandleAttributeRemoving(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {}

 protected:
  /// After the machine's reset: frees the states, so a later enabling builds new ones.
  virtual void FreeStates();
};

/// Patrols, chases into firing range and shoots in bouts that end with a reload.
class RangedEnemyController final : public WalkingEnemyController {
  DESCRIBED(RangedEnemyController);

 protected:
  void ReceiveDeviceCharacteristics(Device& device) override;
  void SetupStateMachine() override;

 protected:
  void FreeStates() override;

 private:
  float _shootDelay = 0.5f;  // seconds before the first shot of a bout
  int32_t _obstaclesMask = 0;
  std::shared_ptr<SpawnPointAttribute> _shootPointAttribute;
  bool _shootPointFromDevice = false;
  std::unique_ptr<ShootingState> _attackState;
};

/// Patrols, then chases and strikes once the target is within reach and faced.
class MeleeEnemyController final : public WalkingEnemyController {
  DESCRIBED(MeleeEnemyController);

 protected:
  void SetupStateMachine() override;

 protected:
  void FreeStates() override;

 private:
  std::unique_ptr<AttackState> _attackState;
};

}  // namespace game::ai
