/*
 * Chooses a fighter's combat target and keeps the choice in an attribute that serves as the only
 * record of it. Tick drops targets that are lost and scans for new ones, while events replace a
 * target that dies or take up an attacker. Changes go through SetTarget and ResetTarget, which
 * keep the subscription to the target's attributes in step with the stored value.
 */
#include "units/combat/combat_target_controller.h"

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_targets_provider.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

namespace {
bool IsDeath(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
  return dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<DeathAttribute*>(attribute.get());
}
}  // namespace

// Looks both attributes up once. The other methods use them without a null check, so the fighter
// must already have them here.
void CombatTargetController::Awake() {
  _combatTargetAttribute = _attributable->GetAttribute<VariablesTag, CombatTargetAttribute>();
  _lastAttackAttribute = _attributable->GetAttribute<VariablesTag, LastAttackAttribute>();
}

void CombatTargetController::Enable() {
  if (ICombatTarget* target = CurrentTarget())
    target->Attributable()->OnAttributeAdded().Subscribe(this, &CombatTargetController::HandleTargetAttributeAdded);
  // Disable tests the same flag, so it must not change while the component is enabled, or the
  // subscription and its removal no longer match.
  if (_reactToAttacker)
    _lastAttackAttribute->OnValueChanged.Subscribe(this, &CombatTargetController::HandleLastAttackChanged);
}

void CombatTargetController::Disable() {
  if (_reactToAttacker)
    _lastAttackAttribute->OnValueChanged.Unsubscribe(this, &CombatTargetController::HandleLastAttackChanged);
  ResetTarget();
}

ICombatTarget* CombatTargetController::CurrentTarget() const { return _combatTargetAttribute->Value().Get(); }

ICombatTarget* CombatTargetController::FindTarget() const {
  return CombatTargetsProvider::GetVisibleTarget(_transform->Position(), _combatTarget.Get(), _detectionRadius,
                                                 _detectionMask, _obstaclesMask);
}

float CombatTargetController::SurfaceDistance(ICombatTarget& target) const {
  return glm::distance(_transform->Position(), target.Transform()->Position()) - target.Radius();
}

void CombatTargetController::Tick() {
  if (ICombatTarget* target = CurrentTarget(); target && !_keepTarget) {
    const float distance = glm::distance(GetTransform().Position(), target->Transform()->Position());
    // Measured to the surface: with a detection radius of 10 and a target radius of 1, the target
    // is dropped beyond 11. With _keepTarget set, distance alone never drops it.
    if (distance - target->Radius() > _detectionRadius) ResetTarget();
  }
  if (ICombatTarget* target = CurrentTarget()) {
    const bool inactive = !target->Transform()->GetSceneObject().IsActiveInHierarchy();
    if (inactive || target->Attributable()->ContainAttribute<EffectsTag, DeathAttribute>()) {
      ResetTarget();
      // Pushes the watch forward by a whole scan period, so the check below passes and a
      // replacement is sought in this same frame.
      _scanWatch.Tick(_scanRate);
    }
  }
  if (_scanWatch.Check(_scanRate)) {
    if (ICombatTarget* target = CurrentTarget()) {
      _scanWatch.Reset();
      ConsiderSwitch(*target);
    } else {
      // The watch is not reset here, so the frame after a target is found already compares it with
      // other candidates.
      SetTarget(FindTarget());
    }
  }
  _scanWatch.Tick(engine::Engine::Current().time.DeltaTime());
}

void CombatTargetController::ConsiderSwitch(ICombatTarget& current) {
  ICombatTarget* candidate = FindTarget();
  if (!candidate || candidate == &current) return;
  // Either reason is enough. A current target 10 away with radius 3 is at 7, and a candidate 9
  // away with radius 1 is at 8, so at equal priority the current one stays; a higher priority
  // would win despite the distance.
  if (SurfaceDistance(*candidate) < SurfaceDistance(current) || candidate->Priority() > current.Priority())
    SetTarget(candidate);
}

void CombatTargetController::SetTarget(ICombatTarget* target) {
  ICombatTarget* current = CurrentTarget();
  // Null never clears the target; that is left to ResetTarget. Setting the same target again would
  // announce it once more and subscribe a second time.
  if (!target || target == current) return;
  if (current)
    current->Attributable()->OnAttributeAdded().Unsubscribe(this, &CombatTargetController::HandleTargetAttributeAdded);
  _combatTargetAttribute->SetValue(target);
  target->Attributable()->OnAttributeAdded().Subscribe(this, &CombatTargetController::HandleTargetAttributeAdded);
}

void CombatTargetController::ResetTarget() {
  ICombatTarget* current = CurrentTarget();
  if (!current) return;
  // Must use the old target before the value is cleared, since the attribute holds the only link
  // to it.
  current->Attributable()->OnAttributeAdded().Unsubscribe(this, &CombatTargetController::HandleTargetAttributeAdded);
  _combatTargetAttribute->SetValue(nullptr);
}

void CombatTargetController::HandleTargetAttributeAdded(std::shared_ptr<ITag> tag,
                                                        std::shared_ptr<IAttribute> attribute) {
  if (!IsDeath(tag, attribute)) return;
  // Replaces a dying target right away instead of waiting for the next Tick. If nothing is found,
  // the fighter is left without one.
  ResetTarget();
  SetTarget(FindTarget());
}

void CombatTargetController::HandleLastAttackChanged(std::shared_ptr<AttackData> attack) {
  // An attacker only fills an empty place and never displaces a current target. It is taken
  // without a range or sight test, but Tick drops it if it is out of range and _keepTarget is off.
  if (!attack || CurrentTarget()) return;
  auto attacker = attack->GetAttribute<DynamicsTag, AttackerAttribute>();
  ICombatTarget* target = attacker ? attacker->Value().Get() : nullptr;
  // A fighter hurt by its own explosion does not target itself.
  if (!target || target == _combatTarget.Get()) return;
  SetTarget(target);
}

}  // namespace game

DESCRIBE(game::CombatTargetController, engine::Component, EDITOR_FIELD(_attributable), EDITOR_FIELD(_combatTarget),
         EDITOR_FIELD(_transform), EDITOR_FIELD(_detectionMask), EDITOR_FIELD(_obstaclesMask),
         EDITOR_FIELD(_detectionRadius), EDITOR_FIELD(_scanRate), EDITOR_FIELD(_reactToAttacker),
         EDITOR_FIELD(_keepTarget), NAMESPACE("Implementations.Combat"));
