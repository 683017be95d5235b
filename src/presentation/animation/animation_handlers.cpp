/*
 * Carries a unit's attributes over to its animator. The movement and shoot handlers look their
 * attributes up once in Awake and feed damped floats to the animator on every Tick, while shots
 * and melee attacks arrive as effect attributes being added and become triggers. The shoot effect
 * is taken off again at once; the attack effect stays on until the animation reports the end of
 * the swing.
 */
#include "presentation/animation/animation_handlers.h"

#include "engine/animation/animator.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/ui_support/animator_events_listener.h"
#include "framework/ui_support/animator_tools.h"
#include "match/devices/device.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/value_attributes.h"

namespace game {

namespace {
float DeltaTime() { return engine::Engine::Current().time.DeltaTime(); }
}  // namespace

void MovementAnimationsHandler::Awake() {
  _movementSpeedAttribute = Target().GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
  _movementDirectionAttribute = Target().GetAttribute<VariablesTag, MoveDirectionAttribute>();
}

void MovementAnimationsHandler::Tick() {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  if (_movementSpeedAttribute) {
    const float run = _movementSpeedAttribute->MaxValue();
    // The two reference speeds are half the maximum and the maximum, 3 and 6 for a maximum of 6,
    // so the blend scales with the unit's own limit.
    const float value = AnimatorTools::GetAnimatorMovementParam(run * 0.5f, run, _movementSpeedAttribute->Value());
    animator->SetFloat(engine::Animator::StringToHash("Movement Velocity"), value, _damping, DeltaTime());
  }
  if (_movementDirectionAttribute) {
    glm::vec3 d =
        AnimatorTools::GetAnimatorMovementDirection(animator->GetTransform(), _movementDirectionAttribute->Value());
    // Height is dropped before normalising, so a slope does not shorten the horizontal part: (3,
    // 5, 4) becomes (3, 0, 4), has length 5 and ends as (0.6, 0, 0.8).
    d.y = 0;
    const float length = glm::length(d);
    // A unit that stands still has a zero direction, and dividing by its length would send NaN to
    // the animator; both velocities go to 0 instead.
    d = length > 1e-5f ? d / length : glm::vec3(0);
    animator->SetFloat(engine::Animator::StringToHash("Horizontal Velocity"), d.x, _damping, DeltaTime());
    animator->SetFloat(engine::Animator::StringToHash("Forward Velocity"), d.z, _damping, DeltaTime());
  }
}

void ShootAnimationsHandler::Awake() {
  _combatTargetAttribute = Target().GetAttribute<VariablesTag, CombatTargetAttribute>();
}

void ShootAnimationsHandler::Tick() {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  // A missing attribute counts as no target. The result is sent as a float rather than a bool so
  // that _damping can ease the pose in and out.
  const bool aiming = _combatTargetAttribute && _combatTargetAttribute->Value();
  animator->SetFloat(engine::Animator::StringToHash("IsAiming"), aiming ? 1.0f : 0.0f, _damping, DeltaTime());
}

void ShootAnimationsHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (!dynamic_cast<EffectsTag*>(tag.get()) || !dynamic_cast<ShootEffectAttribute*>(attribute.get())) return;
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(engine::Animator::StringToHash("Shoot"));
  // The effect is just a signal here: it is removed in the same call, with or without an animator,
  // so the unit does not keep it and the next shot can add it anew.
  Target().RemoveAttribute<EffectsTag, ShootEffectAttribute>();
}

void AttackAnimationsHandler::Awake() {
  if (engine::Animator* animator = _animator.Get()) animator->SetKeepStateOnDisable(true);
}

void AttackAnimationsHandler::Enable() {
  AttributeHandler::Enable();
  // A swing cut short by disabling may have left a hitbox on, so each enabling starts with them
  // off. Nothing in this class turns them on.
  for (auto& hitbox : _hitboxes)
    if (hitbox) hitbox->SetActive(false);
  // Paired with the unsubscription in Disable, so that repeated enabling does not handle one
  // animation event several times.
  if (_animatorEventsListener)
    _animatorEventsListener->OnEventReceived.Subscribe(this, &AttackAnimationsHandler::HandleAnimationEvent);
}

void AttackAnimationsHandler::Disable() {
  AttributeHandler::Disable();
  if (_animatorEventsListener)
    _animatorEventsListener->OnEventReceived.Unsubscribe(this, &AttackAnimationsHandler::HandleAnimationEvent);
}

void AttackAnimationsHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (!dynamic_cast<EffectsTag*>(tag.get()) || !dynamic_cast<AttackEffectAttribute*>(attribute.get())) return;
  // The effect is left in place, unlike the shoot effect: it marks the attack as running until
  // HandleAnimationEvent removes it.
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(engine::Animator::StringToHash("Attack"));
}

void AttackAnimationsHandler::HandleAnimationEvent(std::string text) {
  // The listener may pass on other event texts as well; those leave the attack running.
  if (text != _attackEndParam) return;
  Target().RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  // The unit and its device can each carry the attack effect, so both are cleared. The device is
  // looked up now rather than cached, which makes it the one held when the swing ends; there may
  // be none.
  auto device = Target().GetAttribute<VariablesTag, DeviceAttribute>();
  if (device && device->Value()) device->Value()->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
}

}  // namespace game

DESCRIBE(game::MovementAnimationsHandler, game::AttributeHandler, EDITOR_FIELD(_animator), EDITOR_FIELD(_damping),
         NAMESPACE("Implementations.Animations"));
DESCRIBE(game::ShootAnimationsHandler, game::AttributeHandler, EDITOR_FIELD(_animator), EDITOR_FIELD(_damping),
         NAMESPACE("Implementations.Animations"));
DESCRIBE(game::AttackAnimationsHandler, game::AttributeHandler, EDITOR_FIELD(_animator),
         EDITOR_FIELD(_animatorEventsListener), EDITOR_FIELD(_hitboxes), EDITOR_FIELD(_attackEndParam),
         NAMESPACE("Implementations.Animations"));
