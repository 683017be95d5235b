#pragma once
#include <memory>

#include "engine/scene/component.h"
#include "units/combat/combat_interfaces.h"

namespace game {

class HealthAttribute;
class LastAttackAttribute;

/// A fighter's receiver: lowers its health by each hit (nothing while it is immortal), then records the hit as its
/// last attack and announces it. Health and death reactions have run to their end before the hit is recorded.
class SimpleDamageReceiver final : public engine::Component, public IDamageReceiver {
  DESCRIBED(SimpleDamageReceiver);

 public:
  DamageEvent& OnDamageReceived() override { return _onDamageReceived; }
  IAttributable* Target() const override { return _attributable.Get(); }
  void ReceiveDamage(std::shared_ptr<IData> data) override;

 protected:
  void Enable() override;

 private:
  engine::Ref<IAttributable> _attributable;
  std::shared_ptr<HealthAttribute> _healthAttribute;
  std::shared_ptr<LastAttackAttribute> _lastAttackAttribute;
  std::shared_ptr<AttackData> _lastAttackData;
  DamageEvent _onDamageReceived;
};

}  // namespace game
