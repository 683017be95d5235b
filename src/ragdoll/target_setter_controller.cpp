/*
 * On enabling, writes the opponent's hips into each fighter's target attribute, the same one
 * TargetFollowController listens to. The two sides are independent: a missing unit or attribute
 * skips its own side and leaves the other working.
 */
#include "ragdoll/target_setter_controller.h"

#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/units/unit.h"

DESCRIBE(game::TargetSetterController, engine::Component, EDITOR_FIELD(_player), EDITOR_FIELD(_enemyHips),
         EDITOR_FIELD(_enemy), EDITOR_FIELD(_playerHips), NAMESPACE("Implementations.Ragdoll"));

namespace game {

void TargetSetterController::Enable() {
  if (_player)
    if (auto a = _player->GetAttribute<VariablesTag, TargetTransformAttribute>()) a->SetValue(_enemyHips);
  if (_enemy)
    if (auto a = _enemy->GetAttribute<VariablesTag, TargetTransformAttribute>()) a->SetValue(_playerHips);
}

}  // namespace game
