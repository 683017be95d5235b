#pragma once
#include <memory>

#include "engine/core/event.h"
#include "framework/attributes/tag.h"

namespace game {

/// One typed value, or nothing but its class, held under a tag of an attributable. Identity is the class: equality
/// never compares values. An attribute does not know its owners; the same object may sit in several attributables.
/// Changes store the whole new state first and raise their events afterwards, OnChanged before OnValueChanged.
class IAttribute : public virtual engine::Described {
 public:
  IAttribute(const IAttribute&) = delete;
  IAttribute& operator=(const IAttribute&) = delete;

  /// Raised with the attribute itself after any change.
  engine::Event<IAttribute&> OnChanged;

  /// Takes over the state of `attribute` when it belongs to the class (or family) that defines the operation; null
  /// and other classes are ignored.
  virtual void SetInstance(const IAttribute* attribute) = 0;
  /// A new attribute without subscribers, filled from this one. References are shared, not duplicated.
  virtual std::shared_ptr<IAttribute> CopyInstance() const = 0;
  /// Class membership: true when `other` is of the class this attribute's Equals names, or of a subclass of it.
  virtual bool Equals(const IAttribute* other) const = 0;
  /// Equal attributes hash alike.
  virtual size_t Hash() const = 0;

 protected:
  IAttribute() = default;
  void TriggerChanges() { OnChanged.Raise(*this); }
};

/// Gives an attribute class its description, its class equality and its hash; the copy comes from the nearest base
/// that defines one, so a subclass without its own copy copies as that base:
///   class FuelAttribute final : public Kind<FuelAttribute, IntAttribute> {};
///   DESCRIBE(game::FuelAttribute, game::IntAttribute, SAVABLE("Implementations.Fuel"));
template <typename Self, typename Base>
class Kind : public Base {
 public:
  using Base::Base;
  const engine::TypeInfo& Type() const override { return engine::TypeOf<Self>(); }
  bool Equals(const IAttribute* other) const override { return dynamic_cast<const Self*>(other) != nullptr; }
  size_t Hash() const override { return TextHash(engine::TypeOf<Self>().Name()); }
};

/// True when both are of one runtime class.
inline bool SameClass(const engine::Described& a, const engine::Described& b) { return &a.Type() == &b.Type(); }

}  // namespace game
