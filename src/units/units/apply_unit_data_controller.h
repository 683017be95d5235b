#pragma once
#include "engine/scene/component.h"

namespace game {

class Unit;
class UnitsManager;

/// Gives a unit placed in a scene the definition named by its ParametersTag UnitAttribute, when enabled.
class ApplyUnitDataController final : public engine::Component {
  DESCRIBED(ApplyUnitDataController);

 public:
  void Construct(UnitsManager& unitsManager) { _unitsManager = &unitsManager; }

 protected:
  void Enable() override;

 private:
  engine::Ref<Unit> _unit;
  UnitsManager* _unitsManager = nullptr;
};

}  // namespace game
