#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "framework/utilities/stop_watch.h"
#include "units/combat/combat_interfaces.h"

namespace game {

class CombatTargetAttribute;
class LastAttackAttribute;

/// Picks, keeps, switches and drops one fighter's combat target, writing it to the fighter's CombatTargetAttribute.
/// With a target it looks for a better one every _scanRate seconds; without one it searches every frame once the
/// first _scanRate seconds have passed.
class CombatTargetController final : public engine::Component {
  DESCRIBED(CombatTargetController);

 protected:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  void Tick() override;

 private:
  ICombatTarget* CurrentTarget() const;
  ICombatTarget* FindTarget() const;
  /// Distance from the search origin to the target's surface.
  float SurfaceDistance(ICombatTarget& target) const;
  void ConsiderSwitch(ICombatTarget& current);
  void SetTarget(ICombatTarget* target);
  void ResetTarget();
  void HandleTargetAttributeAdded(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  void HandleLastAttackChanged(std::shared_ptr<AttackData> attack);

  engine::Ref<IAttributable> _attributable;
  engine::Ref<ICombatTarget> _combatTarget;  // the own fighter, never chosen
  engine::Ref<engine::Transform> _transform;
  int32_t _detectionMask = 0;
  int32_t _obstaclesMask = 0;
  float _detectionRadius = 0;  // world units
  float _scanRate = 0;         // seconds
  bool _reactToAttacker = false;
  bool _keepTarget = false;

  std::shared_ptr<CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<LastAttackAttribute> _lastAttackAttribute;
  StopWatch _scanWatch{0, true};
};

}  // namespace game
