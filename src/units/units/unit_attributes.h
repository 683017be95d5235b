#pragma once
#include <memory>
#include <string>

#include "framework/attributes/abstract_attribute.h"

namespace game {

/// Base of the unit kind markers under StaticsTag of unit data. A marker equals its own class and its subclasses.
class UnitTypeAttribute : public IAttribute {
 public:
  const engine::TypeInfo& Type() const override { return engine::TypeOf<UnitTypeAttribute>(); }
  void SetInstance(const IAttribute*) override {}
  bool Equals(const IAttribute* other) const override { return dynamic_cast<const UnitTypeAttribute*>(other); }
  size_t Hash() const override { return TextHash(kGenericAttributeHashText); }

 protected:
  UnitTypeAttribute() = default;
};

template <typename Self, typename Base>
class UnitTypeKind : public Kind<Self, Base> {
 public:
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<Self>(); }
};

class EnemyTypeAttribute : public UnitTypeKind<EnemyTypeAttribute, UnitTypeAttribute> {};
/// Counts as an enemy kind too.
class EliteEnemyTypeAttribute final : public UnitTypeKind<EliteEnemyTypeAttribute, EnemyTypeAttribute> {};
class PlayerTypeAttribute final : public UnitTypeKind<PlayerTypeAttribute, UnitTypeAttribute> {};

/// While present under EffectsTag, every hit on the unit does no damage.
class ImmortalEffectAttribute final : public AbstractAttribute<ImmortalEffectAttribute> {};

/// The id of the unit data a unit was made from, under ParametersTag.
class UnitAttribute final : public Kind<UnitAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<std::string> OnValueChanged;

  const std::string& Value() const { return _value; }
  /// Skips only a non-empty id equal to the held one: an empty held id is always replaced and announced.
  void SetValue(std::string value);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  std::string _value;
};

}  // namespace game
