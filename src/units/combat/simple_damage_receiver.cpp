/*
 * Applies an attack record to its target: health first, then the last-attack attribute, then the
 * event. Enable looks the attributes up once and keeps them for later hits.
 */
#include "units/combat/simple_damage_receiver.h"

#include "framework/attributes/attributable_extensions.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit_attributes.h"

namespace game {

void SimpleDamageReceiver::Enable() {
  if (!_healthAttribute) _healthAttribute = _attributable->GetAttribute<CharacteristicsTag, HealthAttribute>();
  if (!_lastAttackAttribute) _lastAttackAttribute = _attributable->GetAttribute<VariablesTag, LastAttackAttribute>();
}

void SimpleDamageReceiver::ReceiveDamage(std::shared_ptr<IData> data) {
  auto record = std::dynamic_pointer_cast<AttackData>(data);
  // Null or data of another type is dropped without an event.
  if (!record) return;
  _lastAttackData = record;
  auto damage = record->GetAttribute<DynamicsTag, DamageAttribute>();
  if (_attributable->ContainAttribute<EffectsTag, ImmortalEffectAttribute>()) {
    // The record itself is changed, so whoever reads it later sees 0 where a hit of 25 came in.
    damage->SetValue(0);
  } else {
    _healthAttribute->DecreaseValue(damage->Value());
  }
  // A target that had no such attribute at Enable gets one on its first hit.
  if (!_lastAttackAttribute)
    _lastAttackAttribute = ExtensionMethods::InsertAttribute<VariablesTag, LastAttackAttribute>(*_attributable);
  _lastAttackAttribute->SetValue(record);
  _onDamageReceived.Raise(record);
}

}  // namespace game

DESCRIBE(game::SimpleDamageReceiver, engine::Component, INTERFACE(game::IDamageReceiver), EDITOR_FIELD(_attributable),
         NAMESPACE("Implementations.Combat"));
