/*
 * Does the arithmetic of amounts, makes random ids and handles changes to item ids, then describes
 * the attribute classes to the engine. Amount changes are computed in 64 bits and brought back
 * into range by SaturatedAmount before they are stored. An item id announces its changes to
 * listeners, while a unique id is replaced silently and only by RegenerateValue.
 */
#include "economy/items/item_attributes.h"

#include <algorithm>
#include <limits>
#include <random>

#include "economy/items/items_provider.h"
#include "economy/items/items_receiver.h"
#include "engine/core/random.h"
#include "fmt/format.h"

namespace game {

// Callers must widen before they add or subtract, or the overflow happens before the clamp:
// 2147483647 + 1 arrives as 2147483648 and comes back as 2147483647.
int32_t SaturatedAmount(int64_t amount) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

AmountAttribute::AmountAttribute(int32_t value, int32_t minValue, int32_t maxValue) : Kind(value) {
  SetMinValue(minValue);
  SetMaxValue(maxValue);
}

void AmountAttribute::IncreaseValue(int32_t amount) { SetValue(SaturatedAmount(int64_t{Value()} + amount)); }

// Not written as an increase by -amount, because -2147483648 has no positive counterpart in 32
// bits. Taking it from 0 here gives 2147483648, which is stored as 2147483647.
void AmountAttribute::DecreaseValue(int32_t amount) { SetValue(SaturatedAmount(int64_t{Value()} - amount)); }

std::shared_ptr<IAttribute> DescriptionAttribute::CopyInstance() const {
  auto copy = std::make_shared<DescriptionAttribute>();
  copy->SetInstance(this);
  return copy;
}

UniqueIdAttribute::UniqueIdAttribute() : Kind(NewGuid()) {}

// SetValue is overridden to do nothing in this class, so the new id has to go through StoreValue.
void UniqueIdAttribute::RegenerateValue() { StoreValue(NewGuid()); }

std::string UniqueIdAttribute::NewGuid() {
  // Ids must differ between runs and must not take values from the game's seeded sequence.
  std::random_device device;
  // One device call fills the upper half of the seed and the other the lower half.
  std::mt19937_64 bits((static_cast<uint64_t>(device()) << 32) ^ device());
  // The first number supplies the groups of 8, 4 and 4 digits, the second those of 4 and 12. A
  // first number of 0x0123456789abcdef prints as 01234567-89ab-cdef.
  const uint64_t high = bits(), low = bits();
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xffff, low >> 48,
                     low & 0xffffffffffffULL);
}

void ItemAttribute::SetValue(std::string value) {
  if (!_value.empty() && _value == value) return;
  // Stored before either notification, so a listener that reads Value sees the new id. Setting an
  // empty id on an empty one also notifies.
  _value = std::move(value);
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

void ItemAttribute::SetInstance(const IAttribute* attribute) {
  // Null or an attribute of another class is ignored. A match goes through SetValue and so raises
  // the events, unlike CopyInstance, which starts a new object without listeners.
  if (auto* other = dynamic_cast<const ItemAttribute*>(attribute)) SetValue(other->_value);
}

std::shared_ptr<IAttribute> ItemAttribute::CopyInstance() const { return std::make_shared<ItemAttribute>(_value); }

}  // namespace game

DESCRIBE(game::AmountAttribute, game::IntAttribute, SAVABLE("Implementations.Items"));
DESCRIBE(game::ShortNameAttribute, game::StringAttribute, SAVABLE("Implementations.Items"));
DESCRIBE(game::DescriptionAttribute, game::StringAttribute, SAVABLE("Implementations.Items"));
DESCRIBE(game::UniqueIdAttribute, game::StringAttribute, SAVABLE("Implementations.Items"));
DESCRIBE(game::ItemAttribute, game::IAttribute, FIELD(_value), SAVABLE("Implementations.Items"));
// Not savable itself: its constructor is protected, and only the concrete rarities below are
// stored.
DESCRIBE(game::RarityAttribute, game::IAttribute, NAMESPACE("Implementations.Items"));
DESCRIBE(game::CommonRarityAttribute, game::RarityAttribute, SAVABLE("Implementations.Items"));
DESCRIBE(game::RareRarityAttribute, game::RarityAttribute, SAVABLE("Implementations.Items"));
DESCRIBE(game::EpicRarityAttribute, game::RarityAttribute, SAVABLE("Implementations.Items"));
DESCRIBE(game::RestrictedToDropAttribute, game::IAttribute, SAVABLE("Implementations.Items"));
DESCRIBE(game::MaxLevelEffectAttribute, game::IAttribute, SAVABLE("Implementations.Items"));
DESCRIBE(game::ItemsProviderAttribute, game::IAttribute, game::ValueFields<Self>(), SAVABLE("Implementations.Items"));
DESCRIBE(game::ItemsReceiverAttribute, game::IAttribute, game::ValueFields<Self>(), SAVABLE("Implementations.Items"));
