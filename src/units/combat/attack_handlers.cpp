/*
 * Gives attacks an end: both handlers react when the attack effect is added to their target, and
 * remove it again after a wait. One waits a set duration, the other keeps a hitbox active until
 * the next frame. Disabling either handler removes the effect at once.
 */
#include "units/combat/attack_handlers.h"

#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {
namespace {

// Both the tag and the attribute type must match; a null in either fails its cast and gives false.
bool IsAttack(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
  return std::dynamic_pointer_cast<EffectsTag>(tag) && dynamic_cast<AttackEffectAttribute*>(attribute.get());
}

}  // namespace

void AttackAttributeHandler::Disable() {
  AttributeHandler::Disable();
  // Removed here so that a disabled device does not depend on a pending EndAttack to leave the
  // attacking state.
  Target().RemoveAttribute<EffectsTag, AttackEffectAttribute>();
}

void AttackAttributeHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (IsAttack(tag, attribute)) EndAttack(_attackDuration);
}

engine::Async<> AttackAttributeHandler::EndAttack(float seconds) {
  co_await engine::Delay(seconds);
  Target().RemoveAttribute<EffectsTag, AttackEffectAttribute>();
}

void UnitAttackAttributeHandler::Disable() {
  AttributeHandler::Disable();
  Target().RemoveAttribute<EffectsTag, AttackEffectAttribute>();
}

void UnitAttackAttributeHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag,
                                                       std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (IsAttack(tag, attribute)) Swing();
}

engine::Async<> UnitAttackAttributeHandler::Swing() {
  _hitbox->SetActive(true);
  // The wait gives the hitbox time to touch something; without it the object would be switched on
  // and off within one call.
  co_await engine::NextFrame();
  _hitbox->SetActive(false);
  Target().RemoveAttribute<EffectsTag, AttackEffectAttribute>();
}

}  // namespace game

DESCRIBE(game::AttackAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_attackDuration),
         NAMESPACE("Implementations.Combat"));
DESCRIBE(game::UnitAttackAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_hitbox),
         NAMESPACE("Implementations.Combat"));
