#pragma once
#include <memory>

#include "framework/assets/contracts.h"
#include "framework/attributes/abstract_attribute.h"
#include "framework/attributes/attributable_instance.h"

namespace game {

/// One instantiate contract of the asset service. Two of these are equal only when they are the same object.
template <typename T>
class InstantiateContractAttribute : public IAttribute {
 public:
  using Contract = CatalogInstantiateContract<T>;

  const std::shared_ptr<Contract>& Value() const { return _value; }
  void UpdateInstance(const IAttribute* attribute) { SetInstance(attribute); }
  bool Equals(const IAttribute* other) const override { return other == this; }
  size_t Hash() const override { return std::hash<const void*>{}(this); }

 protected:
  InstantiateContractAttribute() = default;
  /// Stores a different contract object and announces it; the same object changes nothing.
  void UpdateValue(std::shared_ptr<Contract> contract) {
    if (contract == _value) return;
    _value = std::move(contract);
    TriggerChanges();
  }

  DESCRIBED_FIELDS();
  std::shared_ptr<Contract> _value;
};

/// The shared form of the two contract attributes: SetInstance takes the other's contract, a copy shares it.
template <typename Self, typename T>
class ContractAttributeKind : public InstantiateContractAttribute<T> {
 public:
  const engine::TypeInfo& Type() const override { return engine::TypeOf<Self>(); }
  void SetInstance(const IAttribute* attribute) override {
    if (auto* other = dynamic_cast<const Self*>(attribute)) this->UpdateValue(other->Value());
  }
  std::shared_ptr<IAttribute> CopyInstance() const override {
    auto copy = std::make_shared<Self>();
    copy->SetInstance(this);
    return copy;
  }
};

class SceneObjectContractAttribute final
    : public ContractAttributeKind<SceneObjectContractAttribute, SceneObjectInstance> {};
class AttributableSceneObjectContractAttribute final
    : public ContractAttributeKind<AttributableSceneObjectContractAttribute, AttributableSceneObjectInstance> {};

/// The contract of the view object that stands for a record (a customization's look). Equal by class.
class ObjectificationAttribute : public Kind<ObjectificationAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  using Contract = CatalogInstantiateContract<engine::SceneObject>;
  engine::Event<std::shared_ptr<Contract>> OnValueChanged;

  const std::shared_ptr<Contract>& Value() const { return _value; }
  /// Takes the other's contract when it is a different object.
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  std::shared_ptr<Contract> _value;
};

/// A pooled instance handed out by the asset service.
class SceneObjectInstanceAttribute final
    : public AbstractValueAttribute<SceneObjectInstanceAttribute, engine::Ref<SceneObjectInstance>> {};

}  // namespace game
