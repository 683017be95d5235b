#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Engine;
class Collider;
class Rigidbody;
class Joint;
class Transform;

/// Whether a query sees trigger colliders; UseGlobal follows PhysicsWorld::queriesHitTriggers.
enum class TriggerInteraction { UseGlobal, Ignore, Collide };

/// Layer masks have one bit per scene-object layer (0 to 31).
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

/// One query hit. Pointers are valid until the end of the frame.
struct RaycastHit {
  glm::vec3 point{0};   // world, m
  glm::vec3 normal{0};  // world, unit, pointing out of the collider hit
  float distance = 0;   // along the query, m; 0 for a collider a sphere cast starts inside
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
  Transform& GetTransform() const;
};

/// The rigid-body simulation of one engine. Each fixed step of 0.02 s it runs after the components' fixed hooks:
/// forces gathered during the hooks act over 4 substeps of 0.005 s, more while a body is fast (20 solver iterations,
/// two friction directions), poses are written back to the transforms parents first, then trigger and collision
/// contacts are delivered.
class PhysicsWorld {
 public:
  static constexpr float kFixedStepSeconds = 0.02f;
  static constexpr int kSubsteps = 4;
  static constexpr float kSubstepSeconds = kFixedStepSeconds / kSubsteps;
  /// While a body closes on something faster than this a substep (m), that substep is split, up to kMaxSubsteps a step.
  static constexpr float kMaxSubstepTravel = 0.025f;
  static constexpr int kMaxSubsteps = 16;
  static constexpr int kSolverIterations = 20;

  explicit PhysicsWorld(Engine& engine);
  PhysicsWorld(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  glm::vec3 Gravity() const { return _gravity; }
  /// Around drawing: moving bodies are drawn between their last two simulated poses, then put back.
  void BeginDraw();
  void EndDraw();
  void SetGravity(glm::vec3 gravity);
  /// Whether queries with TriggerInteraction::UseGlobal report trigger colliders.
  bool queriesHitTriggers = true;

  /// The layer collision matrix: both orders at once. All layers collide by default.
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return (_layerMasks[a & 31] >> (b & 31)) & 1u; }

  /// The nearest hit along a ray, within `maxDistance` metres. Bodies of collision group `passOverGroup` (a shooter's
  /// own limbs) are passed over; 0 passes over none.
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfiniteDistance,
                                    uint32_t layerMask = kAllLayers,
                                    TriggerInteraction triggers = TriggerInteraction::UseGlobal, int passOverGroup = 0);
  /// Every hit along a ray, nearest first.
  std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfiniteDistance,
                                     uint32_t layerMask = kAllLayers,
                                     TriggerInteraction triggers = TriggerInteraction::UseGlobal);
  /// The nearest hit of a sphere moved along `direction`; colliders the sphere starts inside are skipped, and so are
  /// bodies of collision group `passOverGroup` as Raycast's.
  std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                       float maxDistance = kInfiniteDistance, uint32_t layerMask = kAllLayers,
                                       TriggerInteraction triggers = TriggerInteraction::UseGlobal,
                                       int passOverGroup = 0);
  /// Every hit of a moving sphere, nearest first. Colliders it starts inside come first, at distance 0 with the point
  /// at the origin and the normal against the direction.
  std::vector<RaycastHit> SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                        float maxDistance = kInfiniteDistance, uint32_t layerMask = kAllLayers,
                                        TriggerInteraction triggers = TriggerInteraction::UseGlobal);
  /// The same into `hits`, which it clears first; a caller that keeps the list casts every frame without allocating.
  void SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                     std::vector<RaycastHit>& hits, TriggerInteraction triggers = TriggerInteraction::UseGlobal);
  /// Writes the colliders that overlap a sphere into `results`, in the order the simulation finds them, and returns
  /// how many it wrote; at most results.size().
  int OverlapSphere(glm::vec3 centre, float radius, std::span<Collider*> results, uint32_t layerMask = kAllLayers,
                    TriggerInteraction triggers = TriggerInteraction::UseGlobal);

  /// One fixed step; the engine runs it from its fixed-step event.
  void Step();

  /// Microseconds spent inside the simulation library (steps and queries) since this world was made.
  double MicrosecondsInside() const { return _nanosecondsInside / 1000.0; }
  uint64_t StepCount() const { return _steps; }
  /// Simulation substeps taken since this world was made: kSubsteps a step, more while something lands fast.
  uint64_t SubstepCount() const { return _substeps; }

  /// The simulation behind the world; private to the physics folder.
  struct Impl;
  Impl& Internal() { return *_impl; }

 private:
  Engine& _engine;
  std::unique_ptr<Impl> _impl;
  glm::vec3 _gravity{0, -9.81f, 0};
  std::array<uint32_t, 32> _layerMasks;
  uint64_t _nanosecondsInside = 0;
  uint64_t _steps = 0;
  uint64_t _substeps = 0;
};

}  // namespace engine
