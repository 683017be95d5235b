#pragma once
#include <memory>
#include <utility>

#include "framework/attributes/attribute.h"

namespace game {

/// The text every class on the generic bases hashes.
inline constexpr const char* kGenericAttributeHashText = "TAttribute";

/// An attribute without a value: a flag or an effect message whose presence under a tag is the information.
/// `TAttribute` is the concrete class itself: `class StunnedAttribute final : public
/// AbstractAttribute<StunnedAttribute>
/// {};` plus `DESCRIBE(game::StunnedAttribute, game::IAttribute, SAVABLE("..."));`.
template <typename TAttribute>
class AbstractAttribute : public IAttribute {
 public:
  const engine::TypeInfo& Type() const override { return engine::TypeOf<TAttribute>(); }
  /// A flag has no state: nothing to take over and nothing raised.
  void SetInstance(const IAttribute*) override {}
  std::shared_ptr<IAttribute> CopyInstance() const override {
    auto copy = std::make_shared<TAttribute>();
    copy->SetInstance(this);
    return copy;
  }
  bool Equals(const IAttribute* other) const override { return dynamic_cast<const TAttribute*>(other) != nullptr; }
  size_t Hash() const override { return TextHash(kGenericAttributeHashText); }

 protected:
  AbstractAttribute() = default;
};

/// Lets a value attribute's description reach the value field of its generic base.
struct ValueFieldAccess {
  template <typename A>
  static auto& Of(A& attribute) {
    return attribute._value;
  }
};

/// An attribute holding one value of any type. SetValue always stores and announces; SetInstance goes through the
/// virtual SetValue, so a subclass that skips equal values is honoured.
template <typename TAttribute, typename TValue>
class AbstractValueAttribute : public AbstractAttribute<TAttribute> {
 public:
  engine::Event<TValue> OnValueChanged;

  const TValue& Value() const { return _value; }
  virtual void SetValue(TValue value) {
    _value = value;
    TriggerValueChanges(std::move(value));
  }
  void SetInstance(const IAttribute* attribute) override {
    if (auto* other = dynamic_cast<const AbstractValueAttribute*>(attribute)) SetValue(other->_value);
  }

 protected:
  AbstractValueAttribute() = default;
  void TriggerValueChanges(TValue value) {
    this->TriggerChanges();
    OnValueChanged.Raise(std::move(value));
  }

 private:
  friend struct ValueFieldAccess;
  TValue _value{};
};

/// Description items of a class on AbstractValueAttribute: "_value" in content and save files, and the read accessor
/// written beside it as "Value". Use inside DESCRIBE: `game::ValueFields<Self>()`.
template <typename Self>
auto ValueFields() {
  return [](engine::TypeInfo& t) {
    engine::FieldInfo value;
    value.name = "_value";
    value.read = [](engine::Described& o, const engine::Json& j, engine::ReadContext& ctx) {
      engine::ReadValue(j, ValueFieldAccess::Of(dynamic_cast<Self&>(o)), ctx);
    };
    value.write = [](const engine::Described& o, engine::WriteContext& ctx) {
      return engine::WriteValue(ValueFieldAccess::Of(dynamic_cast<const Self&>(o)), ctx);
    };
    t._fields.push_back(value);
    engine::FieldInfo getter = value;
    getter.name = "Value";
    getter.flags = engine::FieldInfo::kSave;
    getter.writeOnly = true;
    getter.read = nullptr;
    t._fields.push_back(std::move(getter));
  };
}

}  // namespace game
