/*
 * Works out a push from an attack record by trying its clues in a fixed order. The first clue
 * stored settles the result, even when it comes out as zero, so an attacker is looked at only when
 * there is no damage source.
 */
#include "units/destroyables/push_direction.h"

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

namespace game {
namespace {

// Vectors too short to have a reliable direction become zero instead of being divided by a length
// near 0.
glm::vec3 Normalized(glm::vec3 v) { return glm::length(v) > 1e-5f ? glm::normalize(v) : glm::vec3(0); }

}  // namespace

glm::vec3 PushDirection(AttackData* record, const engine::Transform& prop, bool useMoveDirection) {
  if (!record) return glm::vec3(0);
  AttackData& data = *record;
  const glm::vec3 position = prop.Position();
  if (useMoveDirection)
    if (auto move = data.GetAttribute<DynamicsTag, MoveDirectionAttribute>()) return Normalized(move->Value());
  if (auto source = data.GetAttribute<DynamicsTag, DamageSourceAttribute>()) {
    // Used when the provider is gone or is no component: for a prop at the origin facing (0, 0, 1)
    // the push is (0, 0, -1), straight backwards.
    glm::vec3 from = position + prop.Forward();
    if (IDamageProvider* provider = source->Value().Get())
      if (auto* component = dynamic_cast<engine::Component*>(provider->Source()))
        from = component->GetTransform().Position();
    return Normalized(position - from);
  }
  if (auto attacker = data.GetAttribute<DynamicsTag, AttackerAttribute>())
    if (ICombatTarget* target = attacker->Value().Get())
      if (engine::Transform* transform = target->Transform()) return Normalized(position - transform->Position());
  return glm::vec3(0);
}

}  // namespace game
