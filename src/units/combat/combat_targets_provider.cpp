/*
 * Finds targets and damage receivers around a point by filtering the colliders of a physics sphere
 * query. The target searches are chains of small steps that each take a list and return a new one:
 * collect, exclude, optionally test for sight, keep the highest priority, take the nearest. The
 * order of the steps decides the result, so priority outranks distance. The collider buffer is
 * static and shared by all queries.
 */
#include "units/combat/combat_targets_provider.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "units/combat/combat_interfaces.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

namespace {
// Below this length a direction counts as none.
constexpr float kMinDirection = 0.00001f;

// Having no attributable counts as alive, which is what keeps receivers without a target in the
// results.
bool IsDead(IAttributable* attributable) {
  return attributable && attributable->ContainAttribute<EffectsTag, DeathAttribute>();
}
}  // namespace

// Each overlap query overwrites it from the start, so entries beyond the returned count are
// leftovers and must not be read.
std::array<engine::Collider*, CombatTargetsProvider::kBufferSize> CombatTargetsProvider::_colliderBuffer{};

size_t CombatTargetsProvider::Overlap(glm::vec3 position, float radius, int32_t mask) {
  const int count =
      engine::Engine::Current().physics().OverlapSphere(position, radius, _colliderBuffer, static_cast<uint32_t>(mask));
  // A negative count becomes 0 before the conversion; as a size_t it would turn into a huge loop
  // bound.
  return static_cast<size_t>(std::max(count, 0));
}

std::vector<ICombatTarget*> CombatTargetsProvider::GetTargets(glm::vec3 position, float detectionRadius,
                                                              int32_t detectionMask) {
  std::vector<ICombatTarget*> targets;
  const size_t count = Overlap(position, detectionRadius, detectionMask);
  for (size_t i = 0; i < count; ++i) {
    // Looks only on the collider's own object, not its parents, so the target component has to sit
    // beside the collider.
    auto* target = _colliderBuffer[i]->GetSceneObject().GetComponent<ICombatTarget>();
    if (!target) continue;
    engine::Transform* transform = target->Transform();
    if (!transform || !transform->GetSceneObject().IsActiveInHierarchy()) continue;
    if (IsDead(target->Attributable())) continue;
    targets.push_back(target);
  }
  return targets;
}

std::vector<ICombatTarget*> CombatTargetsProvider::ExcludeCombatTargets(
    const std::vector<ICombatTarget*>& targets, const std::vector<ICombatTarget*>& combatTargets) {
  std::vector<ICombatTarget*> kept;
  for (ICombatTarget* target : targets) {
    if (std::find(combatTargets.begin(), combatTargets.end(), target) != combatTargets.end()) continue;
    // One target can appear several times, once per collider; this keeps the first. The linear
    // searches stay cheap because a query yields at most kBufferSize entries.
    if (std::find(kept.begin(), kept.end(), target) != kept.end()) continue;
    kept.push_back(target);
  }
  return kept;
}

std::vector<ICombatTarget*> CombatTargetsProvider::GetVisibleTargets(const std::vector<ICombatTarget*>& targets,
                                                                     glm::vec3 position, int32_t obstaclesMask) {
  std::vector<ICombatTarget*> visible;
  for (ICombatTarget* target : targets) {
    const glm::vec3 offset = target->Transform()->Position() - position;
    const float distance = glm::length(offset);
    // A target at the very position of the search has no direction, and dividing by its distance
    // would give invalid numbers.
    const glm::vec3 direction = distance > kMinDirection ? offset / distance : glm::vec3(0);
    // The ray ends at the target's transform, so an obstacle behind it does not count. If the mask
    // includes the layer of the target's own collider, that collider can hide it.
    if (engine::Engine::Current().physics().Raycast(position, direction, distance,
                                                    static_cast<uint32_t>(obstaclesMask)))
      continue;
    visible.push_back(target);
  }
  return visible;
}

std::vector<ICombatTarget*> CombatTargetsProvider::GetPrioritedTargets(const std::vector<ICombatTarget*>& targets) {
  std::vector<ICombatTarget*> best;
  for (ICombatTarget* target : targets) {
    // A higher priority restarts the list and an equal one joins it: priorities 1, 3, 2, 3 give
    // first the 1, then the 3 alone, skip the 2 and end with both 3s.
    if (best.empty() || target->Priority() > best.front()->Priority()) {
      best.assign(1, target);
    } else if (target->Priority() == best.front()->Priority()) {
      best.push_back(target);
    }
  }
  return best;
}

ICombatTarget* CombatTargetsProvider::GetClosestTarget(const std::vector<ICombatTarget*>& targets, glm::vec3 position) {
  ICombatTarget* closest = nullptr;
  float closestDistance = 0;
  for (ICombatTarget* target : targets) {
    const glm::vec3 offset = target->Transform()->Position() - position;
    // Squared distance gives the same order without a square root. The strict comparison below
    // keeps the earlier of two equally near targets.
    const float distance = glm::dot(offset, offset);
    if (!closest || distance < closestDistance) {
      closest = target;
      closestDistance = distance;
    }
  }
  return closest;
}

ICombatTarget* CombatTargetsProvider::GetTarget(glm::vec3 position, ICombatTarget* combatTarget, float detectionRadius,
                                                int32_t detectionMask) {
  // A null combatTarget excludes nobody, as GetTargets never returns null entries.
  auto targets = ExcludeCombatTargets(GetTargets(position, detectionRadius, detectionMask), {combatTarget});
  return GetClosestTarget(GetPrioritedTargets(targets), position);
}

ICombatTarget* CombatTargetsProvider::GetVisibleTarget(glm::vec3 position, ICombatTarget* combatTarget,
                                                       float detectionRadius, int32_t detectionMask,
                                                       int32_t obstaclesMask) {
  auto targets = ExcludeCombatTargets(GetTargets(position, detectionRadius, detectionMask), {combatTarget});
  // Sight is tested before priority, so a hidden target of priority 5 does not keep a visible one
  // of priority 1 from being chosen.
  return GetClosestTarget(GetPrioritedTargets(GetVisibleTargets(targets, position, obstaclesMask)), position);
}

// Returns a finished list rather than the buffer, so callers can deal damage while looping even if
// that leads to another query.
std::vector<IDamageReceiver*> CombatTargetsProvider::GetDamageReceivers(glm::vec3 position, float detectionRadius,
                                                                        int32_t detectionMask) {
  std::vector<IDamageReceiver*> receivers;
  const size_t count = Overlap(position, detectionRadius, detectionMask);
  for (size_t i = 0; i < count; ++i) {
    auto* receiver = _colliderBuffer[i]->GetSceneObject().GetComponent<IDamageReceiver>();
    if (!receiver || IsDead(receiver->Target())) continue;
    receivers.push_back(receiver);
  }
  return receivers;
}

}  // namespace game
