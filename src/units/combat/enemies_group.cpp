#include "units/combat/enemies_group.h"

#include "units/combat/combat_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"

namespace game {

namespace {
std::shared_ptr<CombatTargetAttribute> TargetOf(Unit& unit) {
  return unit.GetAttribute<VariablesTag, CombatTargetAttribute>();
}
}  // namespace

void EnemiesGroup::Enable() {
  for (const auto& unit : _units) TargetOf(*unit)->OnValueChanged.Subscribe(this, &EnemiesGroup::HandleTargetChanges);
}

void EnemiesGroup::Disable() {
  for (const auto& unit : _units)
    if (unit) TargetOf(*unit)->OnValueChanged.Unsubscribe(this, &EnemiesGroup::HandleTargetChanges);
}

void EnemiesGroup::HandleTargetChanges(engine::Ref<ICombatTarget> target) {
  if (!target) return;
  for (const auto& unit : _units) {
    auto attribute = TargetOf(*unit);
    if (!attribute->Value()) attribute->SetValue(target);
  }
}

}  // namespace game

DESCRIBE(game::EnemiesGroup, engine::Component, EDITOR_FIELD(_units), NAMESPACE("Implementations.Combat"));
