/*
 * Builds an item from two tagged attributes and reads them back by looking them up under the same
 * tags. Each constructor ends in AddAmount, so a newly built item can lack an id but not an
 * amount. Id and Amount turn a missing attribute into empty text or 0; HasId and HasAmount tell
 * missing from empty.
 */
#include "economy/items/item.h"

#include <limits>

namespace game {

Item::Item() : Item(std::string(), 0) {}

Item::Item(std::string id) : Item(std::move(id), 0) {}

Item::Item(int32_t amount) : Item(std::string(), amount) {}

Item::Item(std::string id, int32_t amount) {
  AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>(std::move(id)));
  AddAmount(amount);
}

Item::Item(IData* data, int32_t amount) {
  CopyIdFrom(data);
  AddAmount(amount);
}

Item::Item(Item& item, int32_t amount) {
  CopyIdFrom(&item);
  AddAmount(amount);
}

void Item::CopyIdFrom(IData* data) {
  // A null pointer also casts to null, so a missing definition ends here and leaves the item
  // without an id.
  auto* attributable = dynamic_cast<IAttributable*>(data);
  if (!attributable) return;
  auto id = attributable->GetAttribute<StaticsTag, IdAttribute>();
  if (!id) return;
  // The item gets its own instance instead of sharing the definition's attribute.
  AddAttribute<StaticsTag, IAttribute>(nullptr, id->CopyInstance());
}

void Item::AddAmount(int32_t amount) {
  AddAttribute<DynamicsTag, AmountAttribute>(
      nullptr, std::make_shared<AmountAttribute>(amount, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

std::shared_ptr<IdAttribute> Item::IdAttr() { return GetAttribute<StaticsTag, IdAttribute>(); }

std::shared_ptr<AmountAttribute> Item::AmountAttr() { return GetAttribute<DynamicsTag, AmountAttribute>(); }

std::string Item::Id() const {
  // The lookup is not const, so constness is cast away here, for reading only. An id attribute
  // that holds no value also reads as empty text.
  auto id = const_cast<Item*>(this)->IdAttr();
  return id && id->Value() ? *id->Value() : std::string();
}

int32_t Item::Amount() const {
  auto amount = const_cast<Item*>(this)->AmountAttr();
  return amount ? amount->Value() : 0;
}

bool Item::HasId() const { return const_cast<Item*>(this)->IdAttr() != nullptr; }

bool Item::HasAmount() const { return const_cast<Item*>(this)->AmountAttr() != nullptr; }

}  // namespace game

DESCRIBE(game::Item, game::Attributable, SAVABLE("Implementations.Items"));
