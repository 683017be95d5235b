/*
 * Ties event subscriptions to the enabled state of a component: enabling hooks the attributable's
 * added and removed events, and the integer handler also follows one attribute's value. Disabling
 * undoes the same subscriptions.
 */
#include "framework/attributes/attribute_handler.h"

namespace game {

void AttributeHandler::Enable() {
  AbstractHandler::Enable();
  _attributable->OnAttributeAdded().Subscribe(this, &AttributeHandler::HandleAttributeAdding);
  _attributable->OnAttributeRemoved().Subscribe(this, &AttributeHandler::HandleAttributeRemoving);
}

void AttributeHandler::Disable() {
  AbstractHandler::Disable();
  _attributable->OnAttributeAdded().Unsubscribe(this, &AttributeHandler::HandleAttributeAdding);
  _attributable->OnAttributeRemoved().Unsubscribe(this, &AttributeHandler::HandleAttributeRemoving);
}

void IntAttributeHandler::Enable() {
  AttributeHandler::Enable();
  // The lookup is skipped once an attribute is bound, so enabling again subscribes to the same
  // object.
  Initialize<IntAttribute>();
}

void IntAttributeHandler::Disable() {
  AttributeHandler::Disable();
  // Still null when no enable has found an attribute, and then there is no subscription to undo.
  if (_intAttribute) _intAttribute->OnValueChanged.Unsubscribe(this, &IntAttributeHandler::OnValueChangedHandler);
}

}  // namespace game

DESCRIBE(game::AbstractHandler, engine::Component, EDITOR_FIELD(_isActive), NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::AttributeHandler, game::AbstractHandler, EDITOR_FIELD(_attributable),
         NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::IntAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_tag),
         NAMESPACE("Implementations.Fundamentals"));
