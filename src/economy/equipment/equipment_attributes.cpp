/*
 * Stores, announces, adopts and copies the values of equipment slots and the large icon, and
 * describes their classes for saving. Taking over another slot's id runs through SetValue, so it
 * is announced like a direct change, while copying a slot writes the field silently. A slot stores
 * the new id before it raises its events, so a handler that reads the slot sees the new id.
 */
#include "economy/equipment/equipment_attributes.h"

namespace game {

void EquipmentAttribute::SetValue(std::optional<std::string> itemId) {
  // Holding "sword" and given "sword", it stops here; holding "" and given "", it goes on and
  // announces.
  if (_value && !_value->empty() && itemId && *itemId == *_value) return;
  _value = itemId;
  TriggerChanges();
  OnValueChanged.Raise(std::move(itemId));
}

void EquipmentAttribute::SetInstance(const IAttribute* attribute) {
  if (auto* other = dynamic_cast<const EquipmentAttribute*>(attribute)) SetValue(other->_value);
}

std::shared_ptr<IAttribute> EquipmentAttribute::CopyInstance() const {
  // Creating through Type() keeps the most derived class, so an armor slot is copied as an armor
  // slot; a lookup by exact type would not find a plain base slot.
  std::shared_ptr<EquipmentAttribute> copy(dynamic_cast<EquipmentAttribute*>(Type().Create().release()));
  copy->_value = _value;
  return copy;
}

void BigIconAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const BigIconAttribute*>(attribute);
  if (!other) return;
  SetValue(other->Value());
  TriggerChanges();
}

std::shared_ptr<IAttribute> BigIconAttribute::CopyInstance() const {
  auto copy = std::make_shared<BigIconAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace game

#define DESCRIBE_SLOT(Class, Base) DESCRIBE(game::Class, game::Base, SAVABLE("Implementations.Equipments"))

DESCRIBE(game::EquipmentAttribute, game::IAttribute, FIELD(_value), SAVABLE("Implementations.Equipments"));
DESCRIBE_SLOT(GarmentAttribute, EquipmentAttribute);
DESCRIBE_SLOT(ArmorAttribute, GarmentAttribute);
DESCRIBE_SLOT(HelmetAttribute, GarmentAttribute);
DESCRIBE_SLOT(WeaponAttribute, EquipmentAttribute);
DESCRIBE_SLOT(MainWeaponAttribute, WeaponAttribute);
DESCRIBE_SLOT(EquipmentTypeAttribute, IAttribute);
DESCRIBE_SLOT(ArmorTypeAttribute, EquipmentTypeAttribute);
DESCRIBE_SLOT(HelmetTypeAttribute, EquipmentTypeAttribute);
DESCRIBE_SLOT(WeaponTypeAttribute, EquipmentTypeAttribute);
DESCRIBE(game::BigIconAttribute, game::SpriteAttribute, SAVABLE("Implementations.Equipments"));
DESCRIBE(game::WeaponIdAttribute, game::IAttribute, game::ValueFields<Self>(), SAVABLE("Implementations.Equipments"));
