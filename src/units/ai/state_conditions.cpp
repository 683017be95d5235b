/*
 * Evaluates the guards of state transitions. Composites stop at the first deciding answer; target
 * conditions read the current target at each check, so a new target needs no rebuilding, and they
 * fail without one.
 */
#include "units/ai/state_conditions.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_interfaces.h"
#include "units/gameplay/gameplay_tags.h"

namespace game::ai {

// An empty list holds; a null entry makes the whole fail.
bool AndCondition::Check() {
  for (const auto& c : _conditions)
    if (!c || !c->Check()) return false;
  return true;
}

// Null entries are skipped; an empty list fails.
bool OrCondition::Check() {
  for (const auto& c : _conditions)
    if (c && c->Check()) return true;
  return false;
}

bool KeyPressedCondition::Check() { return engine::Engine::Current().input().IsKeyDown(_key); }

TargetCondition::TargetCondition(IAttributable& unit)
    : _combatTargetAttribute(unit.GetAttribute<VariablesTag, CombatTargetAttribute>()) {}

ICombatTarget* TargetCondition::Target() const {
  ICombatTarget* target = _combatTargetAttribute ? _combatTargetAttribute->Value().Get() : nullptr;
  return target && target->Transform() ? target : nullptr;
}

bool DistanceCondition::Check() {
  if (!_target || !_origin) return false;
  return _distance >= glm::distance(_origin->Position(), _target->Position());
}

bool DistanceToTargetCondition::Check() {
  ICombatTarget* target = Target();
  if (!target || !_transform) return false;
  // Measured to the target's edge: 5 away with radius 1 counts as 4.
  return _distance >= glm::distance(_transform->Position(), target->Transform()->Position()) - target->Radius();
}

bool FacingTargetCondition::Check() {
  ICombatTarget* target = Target();
  if (!target || !_transform) return false;
  glm::vec3 d = target->Transform()->Position() - _transform->Position();
  d.y = 0;
  const float length = glm::length(d);
  // A target straight above or below gives a zero direction and so an error of 90.
  d = length > 1e-5f ? d / length : glm::vec3(0);
  const float dot = glm::dot(d, _transform->Forward());
  // Linear in the cosine: 1 gives 0, 0 gives 90, -1 gives 180.
  const float error = 180 * (1 - std::clamp((dot + 1) / 2, 0.0f, 1.0f));
  return error <= _angleError;
}

bool NoObstacleCondition::Check() {
  ICombatTarget* target = Target();
  if (!target || !_origin) return false;
  const glm::vec3 from = _origin->Position();
  const glm::vec3 offset = target->CenterPosition() - from;
  const float distance = glm::length(offset);
  // Keeps the division below from meeting a zero length.
  if (distance <= 1e-5f) return true;
  return !engine::Engine::Current().physics().Raycast(from, offset / distance, distance,
                                                      static_cast<uint32_t>(_obstaclesMask));
}

}  // namespace game::ai
