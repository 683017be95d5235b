/*
 * Carries a unit's id as an attribute and registers the unit kind markers with their inheritance.
 * Copying runs through SetInstance, and that through SetValue, so there is one place that stores
 * an id and announces it.
 */
#include "units/units/unit_attributes.h"

namespace game {

void UnitAttribute::SetValue(std::string value) {
  if (!_value.empty() && _value == value) return;
  _value = value;
  // The id is stored before either notice goes out, so a listener that calls Value() already sees
  // the new one.
  TriggerChanges();
  OnValueChanged.Raise(std::move(value));
}

void UnitAttribute::SetInstance(const IAttribute* attribute) {
  // Null or an attribute of another class fails the cast and leaves the id untouched.
  if (auto* other = dynamic_cast<const UnitAttribute*>(attribute)) SetValue(other->_value);
}

std::shared_ptr<IAttribute> UnitAttribute::CopyInstance() const {
  auto copy = std::make_shared<UnitAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace game

DESCRIBE(game::UnitTypeAttribute, game::IAttribute, SAVABLE("Implementations.Units"));
DESCRIBE(game::EnemyTypeAttribute, game::UnitTypeAttribute, SAVABLE("Implementations.Units"));
DESCRIBE(game::EliteEnemyTypeAttribute, game::EnemyTypeAttribute, SAVABLE("Implementations.Units"));
DESCRIBE(game::PlayerTypeAttribute, game::UnitTypeAttribute, SAVABLE("Implementations.Units"));
DESCRIBE(game::ImmortalEffectAttribute, game::IAttribute, SAVABLE("Implementations.Units"));
DESCRIBE(game::UnitAttribute, game::IAttribute, FIELD(_value), SAVABLE("Implementations.Units"));
