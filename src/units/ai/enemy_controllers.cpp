/*
 * Runs the walking enemies as state machines over patrol, idle, chase and attack states. Enabling
 * a controller starts a coroutine that waits until the unit holds a device, reads the attack
 * distance from it and only then builds the states and guarded transitions, which copy those
 * values. After that the ticks drive the machine until a death effect freezes it. The shooting
 * state works through attributes: it adds request effects to the unit and learns the outcome from
 * effects that appear on or leave the device. Disabling resets the machine before the states it
 * points to are freed.
 */
#include "units/ai/enemy_controllers.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "framework/utilities/transform_extensions.h"
#include "match/devices/device.h"
#include "units/ai/state_conditions.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_interfaces.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/gameplay/value_attributes.h"

namespace game::ai {

namespace {
constexpr float kPatrolRate = 2.5f;  // seconds at each patrol point
constexpr float kPatrolStop = 0.5f;  // m
// Not plain degrees: the condition's error is 90 * (1 - cosine), so for a level facing 10 accepts
// a cosine down to about 0.889, roughly 27 degrees off.
constexpr float kFacingError = 10;   // see FacingTargetCondition

// A null tag or attribute fails its cast and so does not match; classes derived from Effect match
// too.
template <typename Effect>
bool Is(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
  return dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<Effect*>(attribute.get());
}

using Conditions = std::vector<std::shared_ptr<IStateCondition>>;
std::shared_ptr<IStateCondition> And(Conditions c) { return std::make_shared<AndCondition>(std::move(c)); }
std::shared_ptr<IStateCondition> Or(Conditions c) { return std::make_shared<OrCondition>(std::move(c)); }
std::shared_ptr<IStateCondition> Not(std::shared_ptr<IStateCondition> c) {
  return std::make_shared<NotCondition>(std::move(c));
}
}  // namespace

// --- ShootingState ---

ShootingState::ShootingState(IAttributable& unit, engine::Ref<engine::Transform> transform, float startDelay)
    : UnitState(unit, std::move(transform)),
      _deviceAttribute(unit.GetAttribute<VariablesTag, DeviceAttribute>()),
      _startDelay(startDelay) {}

// The device's events refer to this object, so a state freed in the middle of a bout must leave
// them first.
ShootingState::~ShootingState() { Unsubscribe(); }

void ShootingState::Enter(IStateMachine& stateMachine) {
  BaseState::Enter(stateMachine);
  // Entering again without an Exit in between could otherwise leave the handlers subscribed twice.
  Unsubscribe();
  Device* device = _deviceAttribute ? _deviceAttribute->Value().Get() : nullptr;
  // Completing at once lets the completion guard lead back to idle. Nothing is subscribed yet, so
  // Exit has nothing to undo.
  if (!Target() || !device) {
    SetStage(StateStage::Completed);
    return;
  }
  // Kept apart from the attribute, whose device may change during the bout: unsubscribing must
  // reach the device that was subscribed to.
  _subscribedDevice = device;
  device->OnAttributeAdded().Subscribe(this, &ShootingState::HandleDeviceAttributeAdded);
  device->OnAttributeRemoved().Subscribe(this, &ShootingState::HandleDeviceAttributeRemoved);
  // A device spent before entry raises no added event now, so the reload is asked for here. The
  // bout ends without waiting for it; the idle-to-attack guard holds the next one back while the
  // reload effect is present.
  if (device->ContainAttribute<EffectsTag, ReloadRequiredAttribute>()) {
    Unit().AddAttribute<EffectsTag, RefreshEffectAttribute>();
    SetStage(StateStage::Completed);
  }
}

void ShootingState::Update() {
  if (Stage() == StateStage::Completed) return;
  _delayWatch.Tick(engine::Engine::Current().time.DeltaTime());
  // Exit resets the watch, so the delay applies once to each bout, not to each shot.
  if (!_delayWatch.Check(_startDelay)) return;
  ICombatTarget* target = Target();
  // Without a target the frame passes with no turn and no request to fire, but the stage stays
  // unchanged.
  if (!target) return;
  TurnToward(target->Transform()->Position());
  Unit().AddAttribute<EffectsTag, UseEffectAttribute>();
}

void ShootingState::HandleDeviceAttributeAdded(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (Is<ReloadRequiredAttribute>(tag, attribute)) Unit().AddAttribute<EffectsTag, RefreshEffectAttribute>();
}

// The end of a reload shows only as its effect leaving the device, and that is what completes a
// running bout.
void ShootingState::HandleDeviceAttributeRemoved(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (Is<ReloadEffectAttribute>(tag, attribute)) SetStage(StateStage::Completed);
}

void ShootingState::Exit() {
  _delayWatch.Reset();
  Unsubscribe();
}

// Can be called repeatedly, because the stored reference is cleared; Enter, Exit and the
// destructor rely on this.
void ShootingState::Unsubscribe() {
  if (Device* device = _subscribedDevice.Get()) {
    device->OnAttributeAdded().Unsubscribe(this, &ShootingState::HandleDeviceAttributeAdded);
    device->OnAttributeRemoved().Unsubscribe(this, &ShootingState::HandleDeviceAttributeRemoved);
  }
  _subscribedDevice.Reset();
}

// --- WalkingEnemyController ---

void WalkingEnemyController::Enable() {
  _attributable->OnAttributeAdded().Subscribe(this, &WalkingEnemyController::HandleAttributeAdding);
  _attributable->OnAttributeRemoved().Subscribe(this, &WalkingEnemyController::HandleAttributeRemoving);
  // Setup may go on over later frames, so Tick can reach the machine before it has states. The
  // token ties the wait to this enabling.
  Setup(WhileEnabled());
}

engine::Async<> WalkingEnemyController::Setup(engine::CancelToken token) {
  auto deviceAttribute = _attributable->GetAttribute<VariablesTag, DeviceAttribute>();
  // Two things can be late: the attribute and the device in it. The attribute is looked up again
  // only while missing; its value is read anew each frame.
  while (!deviceAttribute || !deviceAttribute->Value()) {
    co_await engine::NextFrame(token);
    if (!deviceAttribute) deviceAttribute = _attributable->GetAttribute<VariablesTag, DeviceAttribute>();
  }
  // Must come before SetupStateMachine, which reads the attack distance and copies the device
  // reference into its guards.
  ReceiveDeviceCharacteristics(*deviceAttribute->Value().Get());
  SetupStateMachine();
}

void WalkingEnemyController::ReceiveDeviceCharacteristics(Device& device) {
  _device = &device;
  _attackDistanceAttribute = device.GetAttribute<CharacteristicsTag, AttackDistanceAttribute>();
}

void WalkingEnemyController::Disable() {
  _attributable->OnAttributeAdded().Unsubscribe(this, &WalkingEnemyController::HandleAttributeAdding);
  _attributable->OnAttributeRemoved().Unsubscribe(this, &WalkingEnemyController::HandleAttributeRemoving);
  _isDead = false;
  // Reset while the states still exist, because the transitions were given raw pointers to them.
  _stateMachine.Reset();
  FreeStates();
}

void WalkingEnemyController::FreeStates() {
  _patrolState.reset();
  _idleState.reset();
  _chasingState.reset();
}

void WalkingEnemyController::Tick() {
  if (!_isDead) _stateMachine.LogicUpdate();
}

void WalkingEnemyController::FixedTick() {
  if (!_isDead) _stateMachine.FixedUpdate();
}

void WalkingEnemyController::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  // Only Disable clears this flag, so losing the death effect does not wake the machine.
  if (Is<DeathAttribute>(tag, attribute)) _isDead = true;
}

// Defined in this source file, so a controller in another file could not instantiate it without
// moving the definition to the header.
template <typename A, typename B>
std::shared_ptr<IStateCondition> WalkingEnemyController::DeviceFree() const {
  // The reference is copied when the guard is built, so the guard keeps to that device. If it
  // resolves to nothing, the guard is false.
  return std::make_shared<PredicateCondition>([device = _device] {
    Device* d = device.Get();
    return d && !d->ContainAttribute<EffectsTag, A>() && !d->ContainAttribute<EffectsTag, B>();
  });
}

// Decided once, when the transitions are built: patrol points changed later do not alter the
// guard. A single point does not count as a route.
std::shared_ptr<IStateCondition> WalkingEnemyController::HasRoute() const {
  if (_patrolPoints.size() > 1) return std::make_shared<TrueCondition>();
  return std::make_shared<FalseCondition>();
}

float WalkingEnemyController::AttackDistance() const {
  // With the fallback of 0 the distance guards hold only inside the target's own radius.
  return _attackDistanceAttribute ? _attackDistanceAttribute->Value() : 0;
}

// --- RangedEnemyController ---

void RangedEnemyController::ReceiveDeviceCharacteristics(Device& device) {
  WalkingEnemyController::ReceiveDeviceCharacteristics(device);
  // A shoot point set in the editor wins over the device's. One taken from a device is fetched
  // again on each later call, so a unit enabled with another device does not keep the old muzzle;
  // the flag tells the two cases apart.
  if (!_shootPointAttribute || _shootPointFromDevice) {
    _shootPointAttribute = device.GetAttribute<ParametersTag, SpawnPointAttribute>();
    _shootPointFromDevice = true;
  }
}

void RangedEnemyController::SetupStateMachine() {
  IAttributable& unit = *_attributable;
  const float ad = AttackDistance();
  _patrolState = std::make_unique<PatrollingState>(unit, _transform, _patrolPoints, kPatrolRate, kPatrolStop);
  _idleState = std::make_unique<IdleState>(unit, _transform, _transform->Forward(), true);
  // With an attack distance of 10 and the default contact range of 0.75 the chase gets 7.5, while
  // the guards below test the full 10, so a clear line of fire can end the chase earlier.
  _chasingState = std::make_unique<ChasingState>(unit, _transform, ad * _contactRange);
  _attackState = std::make_unique<ShootingState>(unit, _transform, _shootDelay);

  // Without a muzzle the line of fire is measured from the unit itself.
  engine::Ref<engine::Transform> shootPoint =
      _shootPointAttribute && _shootPointAttribute->Value() ? _shootPointAttribute->Value() : _transform;
  auto target = [&] { return std::make_shared<TargetExistCondition>(unit); };
  auto within = [&](float d) { return std::make_shared<DistanceToTargetCondition>(unit, _transform, d); };
  auto facing = [&] { return std::make_shared<FacingTargetCondition>(unit, _transform, kFacingError); };
  auto clear = [&] { return std::make_shared<NoObstacleCondition>(unit, shootPoint, _obstaclesMask); };
  auto add = [&](IState* from, IState* to, std::shared_ptr<IStateCondition> guard) {
    _stateMachine.AddTransition(std::make_shared<BaseTransition>(from, to, std::move(guard)));
  };
  add(_patrolState.get(), _chasingState.get(), target());
  // Both inner conditions are false without a target, which would make their negations true; the
  // leading target test keeps idle from chasing nothing.
  add(_idleState.get(), _chasingState.get(), And({target(), Or({Not(within(ad)), Not(clear())})}));
  // Waits until no shot or reload is in progress on the device. Distance and obstacles are tested
  // in the chase guard, not here.
  add(_idleState.get(), _attackState.get(),
      And({target(), facing(), DeviceFree<ShootEffectAttribute, ReloadEffectAttribute>()}));
  add(_idleState.get(), _patrolState.get(), And({Not(target()), HasRoute()}));
  // Idle is the hub: attack and patrol are entered only from it, so a lost target leads through
  // idle back to the route.
  add(_chasingState.get(), _idleState.get(),
      Or({Not(target()), And({within(ad), clear()}), std::make_shared<StateComplatedCondition>(*_chasingState)}));
  add(_attackState.get(), _idleState.get(), std::make_shared<StateComplatedCondition>(*_attackState));
  _stateMachine.ChangeState(_idleState.get());
}

void RangedEnemyController::FreeStates() {
  WalkingEnemyController::FreeStates();
  _attackState.reset();
}

// --- MeleeEnemyController ---

void MeleeEnemyController::SetupStateMachine() {
  IAttributable& unit = *_attributable;
  const float ad = AttackDistance();
  _patrolState = std::make_unique<PatrollingState>(unit, _transform, _patrolPoints, kPatrolRate, kPatrolStop);
  _idleState = std::make_unique<IdleState>(unit, _transform, _transform->Forward(), true);
  // Chase and strike guard share one fraction: an attack distance of 2 and the default 0.75 give
  // 1.5 for both. The guard measures to the target's edge, not its centre.
  _chasingState = std::make_unique<ChasingState>(unit, _transform, ad * _contactRange);
  _attackState = std::make_unique<AttackState>(unit);

  auto target = [&] { return std::make_shared<TargetExistCondition>(unit); };
  auto add = [&](IState* from, IState* to, std::shared_ptr<IStateCondition> guard) {
    _stateMachine.AddTransition(std::make_shared<BaseTransition>(from, to, std::move(guard)));
  };
  add(_patrolState.get(), _chasingState.get(), target());
  // Unlike the ranged enemy, idle tests no range here, and the strike follows directly from the
  // chase.
  add(_idleState.get(), _chasingState.get(), target());
  add(_idleState.get(), _patrolState.get(), And({Not(target()), HasRoute()}));
  add(_chasingState.get(), _attackState.get(),
      And({target(), std::make_shared<DistanceToTargetCondition>(unit, _transform, ad * _contactRange),
           std::make_shared<FacingTargetCondition>(unit, _transform, kFacingError),
           DeviceFree<AttackEffectAttribute, ReloadEffectAttribute>()}));
  add(_attackState.get(), _chasingState.get(),
      And({target(), std::make_shared<StateComplatedCondition>(*_attackState)}));
  _stateMachine.ChangeState(_idleState.get());
}

void MeleeEnemyController::FreeStates() {
  WalkingEnemyController::FreeStates();
  _attackState.reset();
}

}  // namespace game::ai

DESCRIBE(game::ai::ShootingState, game::ai::UnitState);
DESCRIBE(game::ai::WalkingEnemyController, engine::Component, EDITOR_FIELD(_attributable), EDITOR_FIELD(_transform),
         EDITOR_FIELD(_patrolPoints), EDITOR_FIELD(_contactRange), GETTER("ActiveState", ActiveState));
DESCRIBE(game::ai::RangedEnemyController, game::ai::WalkingEnemyController, EDITOR_FIELD(_shootDelay),
         EDITOR_FIELD(_obstaclesMask), EDITOR_FIELD(_shootPointAttribute));
DESCRIBE(game::ai::MeleeEnemyController, game::ai::WalkingEnemyController);
