/*
 * Registers the contract attributes and the attributable scene object with the description system,
 * and gives ObjectificationAttribute its assignment and copy. A contract travels by shared
 * pointer: SetInstance takes over the other's pointer, and CopyInstance runs SetInstance on a
 * fresh attribute, so original and copy refer to one contract object.
 */
#include "framework/attributes/contract_attributes.h"

#include "framework/attributes/attributables.h"

DESCRIBE_ASSET_CONTRACTS(SceneObjectInstance, game::SceneObjectInstance);
DESCRIBE_ASSET_CONTRACTS(AttributableSceneObjectInstance, game::AttributableSceneObjectInstance);

DESCRIBE(game::AttributableSceneObjectInstance, game::SceneObjectInstance, INTERFACE(game::IAttributable),
         EDITOR_FIELD(_attributes), NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::SceneObjectContractAttribute, game::IAttribute, EDITOR_FIELD(_value),
         NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::AttributableSceneObjectContractAttribute, game::IAttribute, EDITOR_FIELD(_value),
         NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::ObjectificationAttribute, game::IAttribute, EDITOR_FIELD(_value),
         NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::SceneObjectInstanceAttribute, game::IAttribute, game::ValueFields<Self>(),
         NAMESPACE("Implementations.Fundamentals"));

namespace game {

void ObjectificationAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const ObjectificationAttribute*>(attribute);
  // Pointers are compared, not contents: a second contract built from the same data counts as a
  // change, while a null argument or another kind of attribute leaves everything as it was.
  if (!other || other->_value == _value) return;
  _value = other->_value;
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

std::shared_ptr<IAttribute> ObjectificationAttribute::CopyInstance() const {
  auto copy = std::make_shared<ObjectificationAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace game
