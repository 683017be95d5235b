/*
 * Implements the flag, whole-number and single-precision attributes and registers their fields.
 * New state is stored before events are raised, so a listener that reads the attribute sees it.
 * Increase and decrease lead into the virtual SetValue, while copying runs SetInstance on a fresh
 * attribute.
 */
#include "framework/attributes/number_attributes.h"

namespace game {

void BoolAttribute::SetValue(bool value) {
  _value = value;
  TriggerChanges();
  OnValueChanged.Raise(value);
}

void BoolAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const BoolAttribute*>(attribute);
  // SetValue does not compare, so the check here keeps an equal flag from being announced; copying
  // a false flag therefore raises nothing.
  if (other && other->_value != _value) SetValue(other->_value);
}

std::shared_ptr<IAttribute> BoolAttribute::CopyInstance() const {
  auto copy = std::make_shared<BoolAttribute>();
  copy->SetInstance(this);
  return copy;
}

void IntAttribute::SetValue(int32_t value) {
  if (value == _value) return;
  _value = value;
  TriggerChanges();
  OnValueChanged.Raise(value);
}

void IntAttribute::SetMaxValue(int32_t value) {
  _maxValue = value;
  TriggerChanges();
}

void IntAttribute::SetMinValue(int32_t value) {
  _minValue = value;
  TriggerChanges();
}

void IntAttribute::IncreaseValue(int32_t amount) {
  // The addition is unsigned because signed overflow is undefined in C++: 2147483647 increased by
  // 1 becomes -2147483648. A zero amount ends in SetValue's early return, without events.
  SetValue(static_cast<int32_t>(static_cast<uint32_t>(_value) + static_cast<uint32_t>(amount)));
}

void IntAttribute::DecreaseValue(int32_t amount) {
  SetValue(static_cast<int32_t>(static_cast<uint32_t>(_value) - static_cast<uint32_t>(amount)));
}

void IntAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const IntAttribute*>(attribute);
  if (!other) return;
  // The fields are written directly, not through the setters, so the value and both limits are in
  // place before the first event.
  _value = other->_value;
  _minValue = other->_minValue;
  _maxValue = other->_maxValue;
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

std::shared_ptr<IAttribute> IntAttribute::CopyInstance() const {
  auto copy = std::make_shared<IntAttribute>();
  copy->SetInstance(this);
  return copy;
}

void FloatAttribute::SetValue(float value) {
  if (value == _value) return;
  _value = value;
  TriggerChanges();
  OnValueChanged.Raise(value);
}

void FloatAttribute::SetMaxValue(float value) { _maxValue = value; }

void FloatAttribute::SetMinValue(float value) { _minValue = value; }

// An amount too small for float precision raises nothing: 16777216 plus 1 rounds back to 16777216,
// which SetValue takes as unchanged.
void FloatAttribute::IncreaseValue(float amount) { SetValue(_value + amount); }

void FloatAttribute::DecreaseValue(float amount) { SetValue(_value - amount); }

void FloatAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const FloatAttribute*>(attribute);
  if (!other) return;
  _value = other->_value;
  _minValue = other->_minValue;
  _maxValue = other->_maxValue;
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

std::shared_ptr<IAttribute> FloatAttribute::CopyInstance() const {
  auto copy = std::make_shared<FloatAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace game

DESCRIBE(game::BoolAttribute, game::IAttribute, FIELD(_value), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::IntAttribute, game::IAttribute, FIELD(_value), FIELD(_minValue), FIELD(_maxValue),
         SAVABLE("Implementations.Fundamentals"));
// Lists no fields, as the value and its limits are described on IntAttribute.
DESCRIBE(game::LevelAttribute, game::IntAttribute, SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::FloatAttribute, game::IAttribute, FIELD(_value), FIELD(_minValue), FIELD(_maxValue),
         SAVABLE("Implementations.Fundamentals"));
