/*
 * Kills the animation-follow core when a DeathAttribute arrives under EffectsTag and, if a
 * rigidbody is set, hands that body to physics with a backward shove. Disable removes the effect
 * again.
 */
#include "units/combat/death_attribute_handler.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "ragdoll/animation_follow_core.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

namespace {
// Impulse of the death push, N·s, against the body's forward direction.
constexpr float kDeathPush = 2;
}  // namespace

void DeathAttributeHandler::Kill() {
  _animationFollowCore->Kill();
  engine::Rigidbody* body = _rigidbody.Get();
  if (!body) return;
  // A kinematic body does not respond to forces, so it must turn dynamic before the impulse is
  // added.
  body->SetKinematic(false);
  body->AddForce(-kDeathPush * body->GetTransform().Forward(), engine::ForceMode::Impulse);
}

void DeathAttributeHandler::Disable() {
  AttributeHandler::Disable();
  Target().RemoveAttribute<EffectsTag, DeathAttribute>();
}

void DeathAttributeHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  // A cast from a null pointer gives null, so an empty tag or attribute simply fails the test.
  if (dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<DeathAttribute*>(attribute.get())) Kill();
}

}  // namespace game

DESCRIBE(game::DeathAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_animationFollowCore),
         EDITOR_FIELD(_rigidbody), NAMESPACE("Implementations.Combat"));
