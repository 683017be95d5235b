#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "units/combat/combat_interfaces.h"

namespace game {

class Unit;

/// Shares a target that one member finds with every member that has none.
class EnemiesGroup final : public engine::Component {
  DESCRIBED(EnemiesGroup);

 public:
  void HandleTargetChanges(engine::Ref<ICombatTarget> target);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  std::vector<engine::Ref<Unit>> _units;
};

}  // namespace game
