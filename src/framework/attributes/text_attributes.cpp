/*
 * Implements and registers texts that may be absent; assignment goes through the virtual SetValue,
 * so its rule on equal texts also governs SetInstance and copying.
 */
#include "framework/attributes/text_attributes.h"

namespace game {

void StringAttribute::SetValue(std::optional<std::string> value) {
  // A held "a" offered "a" stops here; a held empty text offered another empty one goes on and is
  // announced.
  if (_value && !_value->empty() && _value == value) return;
  _value = value;
  TriggerChanges();
  OnValueChanged.Raise(std::move(value));
}

void StringAttribute::SetInstance(const IAttribute* attribute) {
  if (auto* other = dynamic_cast<const StringAttribute*>(attribute)) SetValue(other->_value);
}

std::shared_ptr<IAttribute> StringAttribute::CopyInstance() const {
  auto copy = std::make_shared<StringAttribute>();
  copy->SetInstance(this);
  return copy;
}

// Overridden so that the copy of an id is again an IdAttribute; the inherited version would return
// a StringAttribute.
std::shared_ptr<IAttribute> IdAttribute::CopyInstance() const {
  auto copy = std::make_shared<IdAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace game

DESCRIBE(game::StringAttribute, game::IAttribute, FIELD(_value), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::IdAttribute, game::StringAttribute, SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::NameAttribute, game::StringAttribute, SAVABLE("Implementations.Fundamentals"));
