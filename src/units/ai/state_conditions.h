#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/transform.h"
#include "framework/attributes/attributable.h"
#include "units/ai/state_machine.h"

namespace game {
class CombatTargetAttribute;
class ICombatTarget;
}  // namespace game

// Guards of the walking enemies' transitions. They are their own family, apart from the progression's conditions.
namespace game::ai {

/// True when all children are; stops at the first false one. An empty list is true.
class AndCondition final : public IStateCondition {
 public:
  AndCondition() = default;
  explicit AndCondition(std::vector<std::shared_ptr<IStateCondition>> conditions)
      : _conditions(std::move(conditions)) {}
  bool Check() override;

 private:
  std::vector<std::shared_ptr<IStateCondition>> _conditions;
};

/// True at the first true child. An empty list is false.
class OrCondition final : public IStateCondition {
 public:
  OrCondition() = default;
  explicit OrCondition(std::vector<std::shared_ptr<IStateCondition>> conditions) : _conditions(std::move(conditions)) {}
  bool Check() override;

 private:
  std::vector<std::shared_ptr<IStateCondition>> _conditions;
};

class NotCondition final : public IStateCondition {
 public:
  NotCondition() = default;
  explicit NotCondition(std::shared_ptr<IStateCondition> stateCondition) : _stateCondition(std::move(stateCondition)) {}
  bool Check() override { return !(_stateCondition && _stateCondition->Check()); }

 private:
  std::shared_ptr<IStateCondition> _stateCondition;
};

class TrueCondition final : public IStateCondition {
 public:
  bool Check() override { return true; }
};

class FalseCondition final : public IStateCondition {
 public:
  bool Check() override { return false; }
};

class PredicateCondition final : public IStateCondition {
 public:
  explicit PredicateCondition(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}
  bool Check() override { return _predicate && _predicate(); }

 private:
  std::function<bool()> _predicate;
};

/// True while the named key is held.
class KeyPressedCondition final : public IStateCondition {
 public:
  explicit KeyPressedCondition(std::string key) : _key(std::move(key)) {}
  bool Check() override;

 private:
  std::string _key;
};

/// True once the state has completed. The state must outlive the condition.
class StateComplatedCondition final : public IStateCondition {
 public:
  explicit StateComplatedCondition(const IState& state) : _state(&state) {}
  bool Check() override { return _state->Stage() == StateStage::Completed; }

 private:
  const IState* _state;
};

/// The base of the guards that read the unit's combat target, looked up once at construction.
class TargetCondition : public IStateCondition {
 protected:
  explicit TargetCondition(IAttributable& unit);
  /// The current target, or null.
  ICombatTarget* Target() const;

 private:
  std::shared_ptr<CombatTargetAttribute> _combatTargetAttribute;
};

class TargetExistCondition final : public TargetCondition {
 public:
  explicit TargetExistCondition(IAttributable& unit) : TargetCondition(unit) {}
  bool Check() override { return Target() != nullptr; }
};

/// True when the two transforms stand within `distance` of each other; false without the target transform.
class DistanceCondition final : public IStateCondition {
 public:
  DistanceCondition(engine::Ref<engine::Transform> origin, engine::Ref<engine::Transform> target, float distance)
      : _origin(std::move(origin)), _target(std::move(target)), _distance(distance) {}
  bool Check() override;

 private:
  engine::Ref<engine::Transform> _origin;
  engine::Ref<engine::Transform> _target;
  float _distance;
};

/// True when the target's surface (its transform less its radius) lies within `distance` of the transform.
class DistanceToTargetCondition final : public TargetCondition {
 public:
  DistanceToTargetCondition(IAttributable& unit, engine::Ref<engine::Transform> transform, float distance)
      : TargetCondition(unit), _transform(std::move(transform)), _distance(distance) {}
  bool Check() override;

 private:
  engine::Ref<engine::Transform> _transform;
  float _distance;
};

/// True when the flat direction to the target lies within `_angleError` of the transform's forward, the error being
/// 90 x (1 - cos): 10 accepts about 27 degrees off.
class FacingTargetCondition final : public TargetCondition {
 public:
  FacingTargetCondition(IAttributable& unit, engine::Ref<engine::Transform> transform, float angleError)
      : TargetCondition(unit), _transform(std::move(transform)), _angleError(angleError) {}
  bool Check() override;

 private:
  engine::Ref<engine::Transform> _transform;
  float _angleError;
};

/// True when a ray from the origin to the target's centre meets nothing on the obstacle layers.
class NoObstacleCondition final : public TargetCondition {
 public:
  NoObstacleCondition(IAttributable& unit, engine::Ref<engine::Transform> origin, int32_t obstaclesMask)
      : TargetCondition(unit), _origin(std::move(origin)), _obstaclesMask(obstaclesMask) {}
  bool Check() override;

 private:
  engine::Ref<engine::Transform> _origin;
  int32_t _obstaclesMask;
};

}  // namespace game::ai
