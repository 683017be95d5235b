#pragma once
#include <memory>

#include "engine/core/object.h"
#include "framework/attributes/abstract_attribute.h"
#include "framework/attributes/attributables.h"
#include "units/combat/combat_interfaces.h"

namespace game {

/// The record of one hit, built fresh for every hit.
class AttackData final : public AttributableContainer {
  DESCRIBED(AttackData);
};

/// Who attacks: a fighter's own identity (ParametersTag), the fighter behind a damage source (VariablesTag) or the
/// attacker of a hit (DynamicsTag of a record).
class AttackerAttribute final : public AbstractValueAttribute<AttackerAttribute, engine::Ref<ICombatTarget>> {};
/// The provider that dealt a hit.
class DamageSourceAttribute final : public AbstractValueAttribute<DamageSourceAttribute, engine::Ref<IDamageProvider>> {
};
/// The last attack a fighter received.
class LastAttackAttribute final : public AbstractValueAttribute<LastAttackAttribute, std::shared_ptr<AttackData>> {};
/// A fighter's damage receiver.
class DamageReceiverAttribute final
    : public AbstractValueAttribute<DamageReceiverAttribute, engine::Ref<IDamageReceiver>> {};

/// A fighter's current combat target, or none. Every SetValue announces, even an unchanged one.
class CombatTargetAttribute final : public AbstractValueAttribute<CombatTargetAttribute, engine::Ref<ICombatTarget>> {
 public:
  CombatTargetAttribute() = default;
  explicit CombatTargetAttribute(engine::Ref<ICombatTarget> target) { SetValue(std::move(target)); }
};

}  // namespace game
