#pragma once
#include "engine/scene/component.h"
#include "units/combat/combat_interfaces.h"

namespace game {

/// What can be targeted on a fighter; all of it is editor data.
class CombatTarget final : public engine::Component, public ICombatTarget {
  DESCRIBED(CombatTarget);

 public:
  IAttributable* Attributable() const override { return _attributable.Get(); }
  engine::Transform* Transform() const override { return _transform.Get(); }
  glm::vec3 CenterPosition() const override { return _center->Position(); }
  float Radius() const override { return _radius; }
  int32_t Priority() const override { return _priority; }

 private:
  engine::Ref<IAttributable> _attributable;
  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::Transform> _center;
  int32_t _priority = 0;
  float _radius = 0;  // world units
};

}  // namespace game
