/*
 * Builds the text of a price list and replaces the price held by an attribute. Both ways of
 * replacing it end in SetValue, so listeners are told in one place.
 */
#include "economy/purchases/prices.h"

namespace game {

std::string ComplexPrice::Text() const {
  std::string text;
  // Empty entries are skipped; a nested list adds its own joined text.
  for (const auto& price : _prices)
    if (price) text += price->Text();
  return text;
}

void PriceAttribute::SetValue(std::shared_ptr<IPrice> price) {
  // Pointers are compared, not contents: another object with the same item and amount counts as a
  // change.
  if (price == _value) return;
  _value = std::move(price);
  // The new price is stored before both notifications, so a listener that reads Value() already
  // sees it.
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

void PriceAttribute::SetInstance(const IAttribute* attribute) {
  // A null attribute or one of another class fails the cast and leaves the held price alone.
  auto* other = dynamic_cast<const PriceAttribute*>(attribute);
  if (other && other->_value != _value) SetValue(other->_value);
}

}  // namespace game

DESCRIBE(game::IPrice, engine::Described, NAMESPACE("Services.Purchases"));
DESCRIBE(game::ItemPrice, game::IPrice, FIELD(_itemId), FIELD(_amount), SAVABLE("Implementations.Purchases"),
         INTERFACE(game::IData));
DESCRIBE(game::VoidPrice, game::IPrice, SAVABLE("Implementations.Purchases"), INTERFACE(game::IData));
DESCRIBE(game::ComplexPrice, game::IPrice, FIELD(_prices), SAVABLE("Implementations.Purchases"),
         INTERFACE(game::IData));
DESCRIBE(game::PriceAttribute, game::IAttribute, FIELD(_value), SAVABLE("Implementations.Purchases"));
