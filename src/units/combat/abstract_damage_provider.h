#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "units/combat/combat_interfaces.h"

namespace game {

/// A scene component that deals hits from a source attributable. The record's damage is the source's
/// DamageAttribute times the hit multiplier, rounded half to even; a critical source adds its CritMultiplier to the
/// multiplier, capped at 2.5.
class AbstractDamageProvider : public engine::Component, public IDamageProvider {
  DESCRIBED(AbstractDamageProvider);

 public:
  /// The most a critical hit's multiplier reaches.
  static constexpr float kMaxCriticalMultiplier = 2.5f;

  DamageEvent& OnDamageProvided() override { return _onDamageProvided; }
  IAttributable* Source() const override { return _attributable.Get(); }
  void SetDamageSource(IAttributable* attributable) { _attributable = attributable; }

  /// A hit with multiplier 1.
  void ProvideDamage(IDamageReceiver& receiver) override;
  /// A hit at a world point with a body part's multiplier.
  void ProvideDamage(IDamageReceiver& receiver, glm::vec3 hitPosition, float damageMultiplier);
  virtual std::shared_ptr<AttackData> GetBasicDamageData(IDamageProvider& source, IDamageReceiver& target,
                                                         float damageMultiplier);

 protected:
  AbstractDamageProvider() = default;

 private:
  engine::Ref<IAttributable> _attributable;
  DamageEvent _onDamageProvided;
};

}  // namespace game
