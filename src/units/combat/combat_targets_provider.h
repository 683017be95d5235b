#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace game {

class ICombatTarget;
class IDamageReceiver;

/// Area queries for targets and damage receivers. They all fill one buffer of colliders, so each sees at most the
/// first kBufferSize overlaps the physics reports; results are built before the next query runs.
class CombatTargetsProvider {
 public:
  static constexpr size_t kBufferSize = 100;

  /// Live targets whose transform is active, once per overlapping collider, in the order reported.
  static std::vector<ICombatTarget*> GetTargets(glm::vec3 position, float detectionRadius, int32_t detectionMask);
  /// The distinct members of `targets`, in first-seen order, that are not in `combatTargets`.
  static std::vector<ICombatTarget*> ExcludeCombatTargets(const std::vector<ICombatTarget*>& targets,
                                                          const std::vector<ICombatTarget*>& combatTargets);
  /// Those with nothing on `obstaclesMask` between `position` and their transform.
  static std::vector<ICombatTarget*> GetVisibleTargets(const std::vector<ICombatTarget*>& targets, glm::vec3 position,
                                                       int32_t obstaclesMask);
  /// Those of the highest priority, in order.
  static std::vector<ICombatTarget*> GetPrioritedTargets(const std::vector<ICombatTarget*>& targets);
  /// The first of the nearest by straight-line distance to the transform; null for none.
  static ICombatTarget* GetClosestTarget(const std::vector<ICombatTarget*>& targets, glm::vec3 position);
  static ICombatTarget* GetTarget(glm::vec3 position, ICombatTarget* combatTarget, float detectionRadius,
                                  int32_t detectionMask);
  static ICombatTarget* GetVisibleTarget(glm::vec3 position, ICombatTarget* combatTarget, float detectionRadius,
                                         int32_t detectionMask, int32_t obstaclesMask);
  /// Receivers once per overlapping collider; those whose target is dead are left out, those without one kept.
  static std::vector<IDamageReceiver*> GetDamageReceivers(glm::vec3 position, float detectionRadius,
                                                          int32_t detectionMask);

 private:
  /// Fills the buffer and returns how many it holds.
  static size_t Overlap(glm::vec3 position, float radius, int32_t mask);
  static std::array<engine::Collider*, kBufferSize> _colliderBuffer;
};

}  // namespace game
