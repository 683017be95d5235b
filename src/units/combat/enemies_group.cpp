/*
 * Passes a combat target found by one unit on to the members of its group. Enable hooks one
 * handler to the target attribute of each member that has one, and Disable unhooks it.
 */
#include "units/combat/enemies_group.h"

#include "engine/core/log.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"

namespace game {

namespace {
/// The member's target slot; null for a member that is gone or has none.
std::shared_ptr<CombatTargetAttribute> TargetOf(const engine::Ref<Unit>& unit) {
  return unit ? unit->GetAttribute<VariablesTag, CombatTargetAttribute>() : nullptr;
}
}  // namespace

void EnemiesGroup::Enable() {
  for (size_t i = 0; i < _units.size(); ++i) {
    if (auto target = TargetOf(_units[i]))
      target->OnValueChanged.Subscribe(this, &EnemiesGroup::HandleTargetChanges);
    else
      engine::Log::Warning("[EnemiesGroup] {}: member {} is gone or has no combat target; it is left out", Name(), i);
  }
}

void EnemiesGroup::Disable() {
  for (const auto& unit : _units)
    if (auto target = TargetOf(unit)) target->OnValueChanged.Unsubscribe(this, &EnemiesGroup::HandleTargetChanges);
}

void EnemiesGroup::HandleTargetChanges(engine::Ref<ICombatTarget> target) {
  // A cleared target is not shared: a member losing its target leaves the others as they are.
  if (!target) return;
  for (const auto& unit : _units) {
    auto attribute = TargetOf(unit);
    // Members with a target keep it. This also bounds re-entry if SetValue raises OnValueChanged,
    // since each nested pass finds fewer empty members.
    if (attribute && !attribute->Value()) attribute->SetValue(target);
  }
}

}  // namespace game

DESCRIBE(game::EnemiesGroup, engine::Component, EDITOR_FIELD(_units), NAMESPACE("Implementations.Combat"));
