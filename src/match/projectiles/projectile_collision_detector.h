#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/async.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "framework/attributes/attributable.h"

namespace game {

class MovePositionAttribute;
class MovementSpeedAttribute;

/// Sweeps along every step of a projectile's flight and reports what is in the way; it decides nothing itself. A
/// slow projectile sweeps from where it was several steps ago, so a thin collider is not stepped over. Armed at the
/// end of the frame it is enabled in, by when the projectile stands at its launch point.
class ProjectileCollisionDetector : public engine::Component {
  DESCRIBED(ProjectileCollisionDetector);

 public:
  /// Raised at most once per flight step, inside the step.
  engine::Event<engine::RaycastHit> OnCollisionDetected;

  /// One sweep to `position`.
  void HandleValueChanges(glm::vec3 position);
  /// Passes over the bodies of one collision group, the shooter's limbs: a shot fired from a hand swung behind the
  /// body, or by a fighter bent double, flies out through its own fighter. 0 passes over none; reset on disabling.
  void PassOver(int bodyGroup) { _passOverGroup = bodyGroup; }
  size_t BufferSize() const { return _bufferSize; }

 protected:
  ProjectileCollisionDetector() = default;
  void Awake() override;
  void Enable() override;
  void Disable() override;
  virtual bool DetectCollision(glm::vec3 start, glm::vec3 end, engine::RaycastHit& hitInfo,
                               engine::TriggerInteraction triggerInteraction) = 0;

  float _maxDistance = 50;     // m, the longest one sweep tests
  float _bulletRadius = 0.5f;  // m; lengthens each sweep at both ends
  uint32_t _detectionMask = engine::kAllLayers;
  int _passOverGroup = 0;

 private:
  engine::Async<> Arm(engine::CancelToken token);

  engine::Ref<IAttributable> _attributable;
  engine::Ref<engine::Transform> _transform;
  engine::TriggerInteraction _triggerInteraction = engine::TriggerInteraction::UseGlobal;
  std::vector<glm::vec3> _positionsBuffer;  // oldest first
  std::shared_ptr<MovementSpeedAttribute> _movementSpeedAttribute;
  std::shared_ptr<MovePositionAttribute> _movePositionAttribute;
  glm::vec3 _previousPosition{0};
  glm::vec3 _debugPosition{0};
  size_t _bufferSize = 1;
  std::shared_ptr<engine::CancelSource> _armingSource;
};

/// Sweeps a ray.
class ProjectileRaycastCollisionDetector final : public ProjectileCollisionDetector {
  DESCRIBED(ProjectileRaycastCollisionDetector);

 protected:
  bool DetectCollision(glm::vec3 start, glm::vec3 end, engine::RaycastHit& hitInfo,
                       engine::TriggerInteraction triggerInteraction) override;
};

/// Sweeps a sphere of the bullet's radius, starting a little behind the sweep's start.
class ProjectileSpherecastCollisionDetector final : public ProjectileCollisionDetector {
  DESCRIBED(ProjectileSpherecastCollisionDetector);

 protected:
  bool DetectCollision(glm::vec3 start, glm::vec3 end, engine::RaycastHit& hitInfo,
                       engine::TriggerInteraction triggerInteraction) override;

 private:
  float _startPosOffset = 2;  // m
};

}  // namespace game

template <>
struct engine::EnumNames<engine::TriggerInteraction> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<engine::TriggerInteraction, const char*> kValues[] = {
      {engine::TriggerInteraction::UseGlobal, "UseGlobal"},
      {engine::TriggerInteraction::Ignore, "Ignore"},
      {engine::TriggerInteraction::Collide, "Collide"}};
};
