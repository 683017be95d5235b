#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/attributes/attribute_handler.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class AnimatorEventsListener;
class CombatTargetAttribute;
class MoveDirectionAttribute;
class MovementSpeedAttribute;

/// Drives the locomotion blend: "Movement Velocity" from the unit's speed, "Horizontal Velocity" and
/// "Forward Velocity" from its move direction seen from the animator's heading.
class MovementAnimationsHandler final : public AttributeHandler {
  DESCRIBED(MovementAnimationsHandler);

 private:
  void Awake() override;
  void Tick() override;

  engine::Ref<engine::Animator> _animator;
  float _damping = 0.1f;  // seconds
  std::shared_ptr<MovementSpeedAttribute> _movementSpeedAttribute;
  std::shared_ptr<MoveDirectionAttribute> _movementDirectionAttribute;
};

/// "IsAiming" follows whether the unit has a combat target; each shot of the unit sets "Shoot".
class ShootAnimationsHandler final : public AttributeHandler {
  DESCRIBED(ShootAnimationsHandler);

 private:
  void Awake() override;
  void Tick() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

  engine::Ref<engine::Animator> _animator;
  float _damping = 0.1f;  // seconds
  std::shared_ptr<CombatTargetAttribute> _combatTargetAttribute;
};

/// Sets "Attack" when a melee attack starts and ends the attack when the swing's animation says so.
class AttackAnimationsHandler final : public AttributeHandler {
  DESCRIBED(AttackAnimationsHandler);

 private:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;
  void HandleAnimationEvent(std::string text);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<AnimatorEventsListener> _animatorEventsListener;
  std::vector<engine::Ref<engine::SceneObject>> _hitboxes;
  std::string _attackEndParam;  // the animation event text that ends an attack
};

}  // namespace game
