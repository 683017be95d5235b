#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/attributes/abstract_attribute.h"
#include "framework/attributes/number_attributes.h"
#include "framework/attributes/text_attributes.h"

namespace game {

class IItemsProvider;
class IItemsReceiver;

/// An amount held to the 32-bit range: a sum past either end stays at that end, so a large balance never turns
/// negative.
int32_t SaturatedAmount(int64_t amount);

/// The amount of an item; the number of rewards per opening of a case. Changes saturate at the 32-bit limits;
/// negative amounts are legal.
class AmountAttribute : public Kind<AmountAttribute, IntAttribute> {
 public:
  AmountAttribute() = default;
  /// Sets the three numbers without events.
  AmountAttribute(int32_t value, int32_t minValue, int32_t maxValue);
  void IncreaseValue(int32_t amount) override;
  void DecreaseValue(int32_t amount) override;
};

/// The short display name of an item.
class ShortNameAttribute : public Kind<ShortNameAttribute, StringAttribute> {};

/// The description text of an item.
class DescriptionAttribute : public Kind<DescriptionAttribute, StringAttribute> {
 public:
  std::shared_ptr<IAttribute> CopyInstance() const override;
};

/// An id made once, at creation: a random GUID in its 36-character text form. Values handed in never change it; a
/// definition keeps the value stored with it.
class UniqueIdAttribute : public Kind<UniqueIdAttribute, StringAttribute> {
 public:
  UniqueIdAttribute();
  void SetValue(std::optional<std::string>) override {}
  /// A new GUID, without events.
  void RegenerateValue();
  /// 32 lowercase hexadecimal digits in groups of 8-4-4-4-12.
  static std::string NewGuid();
};

/// The item id of a weapon, device or projectile. Skips only a non-empty id equal to the held one.
class ItemAttribute : public IAttribute {
  DESCRIBED(ItemAttribute);

 public:
  engine::Event<std::string> OnValueChanged;

  ItemAttribute() = default;
  explicit ItemAttribute(std::string value) : _value(std::move(value)) {}
  const std::string& Value() const { return _value; }
  void SetValue(std::string value);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;
  bool Equals(const IAttribute* other) const override { return dynamic_cast<const ItemAttribute*>(other); }
  size_t Hash() const override { return TextHash("ItemAttribute"); }

 private:
  std::string _value;
};

/// The rarity of an item definition; the rarity key of a case's drop row. A marker without value.
class RarityAttribute : public IAttribute {
  DESCRIBED(RarityAttribute);

 public:
  void SetInstance(const IAttribute*) override {}
  bool Equals(const IAttribute* other) const override { return dynamic_cast<const RarityAttribute*>(other); }
  size_t Hash() const override { return TextHash("RarityAttribute"); }

 protected:
  RarityAttribute() = default;
};

/// A rarity class: equal to its own class, copied as a new instance of it.
template <typename Self>
class RarityKind : public Kind<Self, RarityAttribute> {
 public:
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<Self>(); }
};

class CommonRarityAttribute final : public RarityKind<CommonRarityAttribute> {};
class RareRarityAttribute final : public RarityKind<RareRarityAttribute> {};
class EpicRarityAttribute final : public RarityKind<EpicRarityAttribute> {};

/// Markers on item definitions.
class RestrictedToDropAttribute final : public AbstractAttribute<RestrictedToDropAttribute> {};
class MaxLevelEffectAttribute final : public AbstractAttribute<MaxLevelEffectAttribute> {};

/// Holds an items provider.
class ItemsProviderAttribute final
    : public AbstractValueAttribute<ItemsProviderAttribute, engine::Ref<IItemsProvider>> {};
/// Holds the items receiver a world pickup goes to.
class ItemsReceiverAttribute final
    : public AbstractValueAttribute<ItemsReceiverAttribute, engine::Ref<IItemsReceiver>> {};

}  // namespace game
