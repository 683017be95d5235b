/*
 * Ties health and the death effect together in both directions: health at 0 or below adds the
 * effect, and losing the effect refills health. Health changes are followed only between Enable
 * and Disable.
 */
#include "units/combat/health_attribute_handler.h"

#include "units/characteristics/characteristics.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

void HealthAttributeHandler::Awake() {
  AttributeHandler::Awake();
  // Enable and Disable dereference this attribute, so unless one is already assigned the target
  // must carry a HealthAttribute by now.
  if (!_healthAttribute) _healthAttribute = Target().GetAttribute<CharacteristicsTag, HealthAttribute>();
}

void HealthAttributeHandler::Enable() {
  AttributeHandler::Enable();
  _healthAttribute->OnValueChanged.Subscribe(this, &HealthAttributeHandler::HandleHealthChanged);
}

void HealthAttributeHandler::Disable() {
  AttributeHandler::Disable();
  _healthAttribute->OnValueChanged.Unsubscribe(this, &HealthAttributeHandler::HandleHealthChanged);
  // Refilled after unsubscribing, so this change does not come back through HandleHealthChanged.
  RestoreHealth();
}

// Judges the attribute's present value, not the one passed in.
void HealthAttributeHandler::HandleHealthChanged(int32_t) {
  // A death effect already there only takes the new one's values: a dead body hit again raises nothing.
  if (_healthAttribute->Value() <= 0) Target().AddAttribute<EffectsTag, DeathAttribute>();
}

void HealthAttributeHandler::HandleAttributeRemoving(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<DeathAttribute*>(attribute.get())) RestoreHealth();
}

void HealthAttributeHandler::RestoreHealth() { _healthAttribute->SetValue(_healthAttribute->MaxValue()); }

}  // namespace game

DESCRIBE(game::HealthAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_healthAttribute),
         NAMESPACE("Implementations.Combat"));
