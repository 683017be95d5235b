#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/attributes/abstract_attribute.h"
#include "framework/attributes/engine_attributes.h"
#include "framework/attributes/marker_attributes.h"
#include "match/weapons/weapon_id.h"

namespace game {

/// An equipment slot: the item id equipped in it; absent or empty is an empty slot. Setting the id it already holds
/// (non-empty) announces nothing; anything else is stored and announced, OnChanged then OnValueChanged.
class EquipmentAttribute : public IAttribute {
  DESCRIBED(EquipmentAttribute);

 public:
  engine::Event<std::optional<std::string>> OnValueChanged;

  EquipmentAttribute() = default;
  explicit EquipmentAttribute(std::optional<std::string> value) : _value(std::move(value)) {}

  const std::optional<std::string>& Value() const { return _value; }
  void SetValue(std::optional<std::string> itemId);
  /// Takes the id of any other slot.
  void SetInstance(const IAttribute* attribute) override;
  void UpdateInstance(const IAttribute* attribute) { SetInstance(attribute); }
  /// A slot of the same class with the same id and no subscribers.
  std::shared_ptr<IAttribute> CopyInstance() const override;
  bool Equals(const IAttribute* other) const override { return other == this; }
  size_t Hash() const override { return std::hash<const void*>{}(this); }

 private:
  std::optional<std::string> _value;
};

/// A slot kind equal to any slot of its class and copied as itself.
template <typename Self, typename Base>
class SlotKind : public Base {
 public:
  using Base::Base;
  const engine::TypeInfo& Type() const override { return engine::TypeOf<Self>(); }
  bool Equals(const IAttribute* other) const override { return dynamic_cast<const Self*>(other) != nullptr; }
  size_t Hash() const override { return TextHash(engine::TypeOf<Self>().Name()); }
};

/// Worn items: their health and damage bonuses and their look go onto the fighter.
class GarmentAttribute : public EquipmentAttribute {
  DESCRIBED(GarmentAttribute);

 protected:
  GarmentAttribute() = default;
};
class ArmorAttribute final : public SlotKind<ArmorAttribute, GarmentAttribute> {};
class HelmetAttribute final : public SlotKind<HelmetAttribute, GarmentAttribute> {};

/// Held items: their device is spawned for the fighter.
class WeaponAttribute : public EquipmentAttribute {
  DESCRIBED(WeaponAttribute);

 protected:
  WeaponAttribute() = default;
};
class MainWeaponAttribute final : public SlotKind<MainWeaponAttribute, WeaponAttribute> {};

/// Item-kind markers of equipment on item definitions.
class EquipmentTypeAttribute : public ItemTypeAttribute {
  DESCRIBED(EquipmentTypeAttribute);

 public:
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<EquipmentTypeAttribute>(); }
};
template <typename Self>
class EquipmentTypeKind : public EquipmentTypeAttribute {
 public:
  const engine::TypeInfo& Type() const override { return engine::TypeOf<Self>(); }
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<Self>(); }
  bool Equals(const IAttribute* other) const override { return dynamic_cast<const Self*>(other) != nullptr; }
  size_t Hash() const override { return TextHash(engine::TypeOf<Self>().Name()); }
};
class ArmorTypeAttribute final : public EquipmentTypeKind<ArmorTypeAttribute> {};
class HelmetTypeAttribute final : public EquipmentTypeKind<HelmetTypeAttribute> {};
class WeaponTypeAttribute final : public EquipmentTypeKind<WeaponTypeAttribute> {};

/// The large icon of an item, a kind of sprite. Every SetValue announces, also the sprite already held.
class BigIconAttribute final : public Kind<BigIconAttribute, SpriteAttribute> {
 public:
  /// Takes another large icon's sprite, announcing it even when it is the one held, then raises OnChanged.
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;
};

/// Which match weapon a device, projectile or attack record belongs to.
class WeaponIdAttribute final : public AbstractValueAttribute<WeaponIdAttribute, WeaponId> {};

}  // namespace game
