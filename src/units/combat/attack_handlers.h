#pragma once
#include <memory>

#include "engine/core/async.h"
#include "engine/scene/scene_object.h"
#include "framework/attributes/attribute_handler.h"

namespace game {

/// Gives a melee device its swing: the attack effect on it ends _attackDuration seconds of game time after it began.
class AttackAttributeHandler final : public AttributeHandler {
  DESCRIBED(AttackAttributeHandler);

 protected:
  void Disable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> EndAttack(float seconds);

  float _attackDuration = 0;  // seconds
};

/// Turns an attack of the unit into one frame of its hitbox: the hitbox's object, whose damage provider hits
/// whatever it touches, is shown until the next frame begins, and the attack ends with it.
class UnitAttackAttributeHandler final : public AttributeHandler {
  DESCRIBED(UnitAttackAttributeHandler);

 protected:
  void Disable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> Swing();

  engine::Ref<engine::SceneObject> _hitbox;
};

}  // namespace game
