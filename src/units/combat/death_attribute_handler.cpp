#include "units/combat/death_attribute_handler.h"

#include "ragdoll/animation_follow_core.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

void DeathAttributeHandler::Kill() { _animationFollowCore->Kill(); }

void DeathAttributeHandler::Disable() {
  AttributeHandler::Disable();
  Target().RemoveAttribute<EffectsTag, DeathAttribute>();
}

void DeathAttributeHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<DeathAttribute*>(attribute.get())) Kill();
}

}  // namespace game

DESCRIBE(game::DeathAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_animationFollowCore),
         NAMESPACE("Implementations.Combat"));
