/*
 * Implements attributes that hold a value and tell listeners when it changes. Setters store first
 * and raise events afterwards, so a listener reads the new value. Copying makes a fresh attribute
 * and fills it through SetInstance, so the copy takes the value but none of the subscribers.
 */
#include "units/gameplay/value_attributes.h"

#include <algorithm>

namespace game {

void DeviceAttribute::SetValue(engine::Ref<Device> device) {
  if (device == _value) return;
  _value = device;
  TriggerChanges();
  // Raised after the general change; the parameter can be moved here because the field already has
  // its own copy.
  OnValueChanged.Raise(std::move(device));
}

void DeviceAttribute::SetInstance(const IAttribute* attribute) {
  // Goes through SetValue, so taking over the device already held raises nothing.
  if (auto* other = dynamic_cast<const DeviceAttribute*>(attribute)) SetValue(other->_value);
}

std::shared_ptr<IAttribute> DeviceAttribute::CopyInstance() const {
  auto copy = std::make_shared<DeviceAttribute>();
  copy->SetInstance(this);
  return copy;
}

void ActiveSkillsAttribute::Add(const std::string& id) {
  // Keeps the ids unique: adding "a" to the list "a", "b" changes nothing and raises no event.
  if (std::find(_value.begin(), _value.end(), id) != _value.end()) return;
  _value.push_back(id);
  TriggerChanges();
  OnValueAdded.Raise(id);
}

void ActiveSkillsAttribute::Remove(const std::string& id) {
  auto it = std::find(_value.begin(), _value.end(), id);
  if (it == _value.end()) return;
  _value.erase(it);
  TriggerChanges();
  OnValueRemoved.Raise(id);
}

void ActiveSkillsAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const ActiveSkillsAttribute*>(attribute);
  if (!other) return;
  // Replaces the whole list and raises only the general change; listeners to single additions and
  // removals are not called and must read the list again.
  _value = other->_value;
  TriggerChanges();
}

std::shared_ptr<IAttribute> ActiveSkillsAttribute::CopyInstance() const {
  auto copy = std::make_shared<ActiveSkillsAttribute>();
  copy->SetInstance(this);
  return copy;
}

void RotationOffsetAttribute::SetValue(glm::vec3 value) {
  _value = value;
  TriggerChanges();
}

void RotationOffsetAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const RotationOffsetAttribute*>(attribute);
  if (!other) return;
  _value = other->_value;
  TriggerChanges();
}

std::shared_ptr<IAttribute> RotationOffsetAttribute::CopyInstance() const {
  auto copy = std::make_shared<RotationOffsetAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace game

// Unlike the two kinds below, this one lists no value field: the held device is not described.
DESCRIBE(game::DeviceAttribute, game::IAttribute, SAVABLE("Implementations.Gameplay"));
DESCRIBE(game::ActiveSkillsAttribute, game::IAttribute, EDITOR_FIELD(_value), SAVABLE("Implementations.Gameplay"));
DESCRIBE(game::RotationOffsetAttribute, game::IAttribute, EDITOR_FIELD(_value), SAVABLE("Implementations.Gameplay"));
