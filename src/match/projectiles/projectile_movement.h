#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/async.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "framework/attributes/attributable.h"

namespace game {

class EndPositionAttribute;
class MoveDirectionAttribute;
class MovePositionAttribute;
class MovementSpeedAttribute;
class ProjectileCollisionDetector;
class StartPositionAttribute;

/// What the three movers share. A mover never places the projectile itself: each step writes the new point into
/// MovePositionAttribute, whose change moves the transform and runs the hit sweep. A flight starts on the first
/// update after the mover is enabled, by when the factory has written the launch values, and ends with
/// DeathAttribute, from the mover or from anyone else.
class ProjectileMover : public engine::Component {
  DESCRIBED(ProjectileMover);

 protected:
  ProjectileMover() = default;
  void Awake() override;
  void Enable() override;
  void Disable() override;
  /// Sets the flight up once the launch values are in place.
  virtual void BeginFlight(engine::CancelToken token) = 0;

  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  void HandlePositionChanges(glm::vec3 position);
  void HandleDirectionChanges(glm::vec3 direction);
  void AddDeath();

  engine::Ref<IAttributable> _attributable;
  engine::Ref<engine::Transform> _transform;
  std::shared_ptr<MovementSpeedAttribute> _movementSpeedAttribute;
  std::shared_ptr<MoveDirectionAttribute> _moveDirectionAttribute;
  std::shared_ptr<MovePositionAttribute> _movePositionAttribute;
  std::shared_ptr<StartPositionAttribute> _startPositionAttribute;
  std::shared_ptr<EndPositionAttribute> _endPositionAttribute;
  std::shared_ptr<engine::CancelSource> _cancellationSource;
  glm::vec3 _previousPosition{0};
  float _speed = 0;  // m/s, the length of the move direction
  bool _isDead = false;

 private:
  engine::Async<> InitiateMovement(engine::CancelToken token);
};

/// Flies at a constant velocity, bent by gravity when asked, until it has covered _maxDistance.
class ProjectileMovementController : public ProjectileMover {
  DESCRIBED(ProjectileMovementController);

 protected:
  void Disable() override;
  void BeginFlight(engine::CancelToken token) override;
  /// With gravity always applied and the facing set also when the step does not move.
  virtual bool AlwaysFalls() const { return false; }
  engine::Async<> UpdateCycle(engine::CancelToken token);

  float _maxDistance = 50;  // m
  bool _useGravity = false;
  float _totalDistance = 0;  // m flown
};

/// Launched at its speed along the arc that lands on the end point under gravity.
class ProjectileBallisticMovementController final : public ProjectileMovementController {
  DESCRIBED(ProjectileBallisticMovementController);

 public:
  enum class AnglePriority { Low = 0, High = 1 };

 protected:
  void BeginFlight(engine::CancelToken token) override;
  bool AlwaysFalls() const override { return true; }

 private:
  AnglePriority _anglePriority = AnglePriority::Low;
};

/// Flies from start to end in a fixed time at its ground speed, with a sine bump of _height at the middle; a hit
/// reported by its detector ends the flight after that step.
class ProjectileArcMovementController final : public ProjectileMover {
  DESCRIBED(ProjectileArcMovementController);

 public:
  static float GetVerticalPosition(float startY, float endY, float peakHeight, float t);

 protected:
  void Enable() override;
  void Disable() override;
  void BeginFlight(engine::CancelToken token) override;

 private:
  void HandleCollision(engine::RaycastHit hit);
  engine::Async<> UpdateCycle(engine::CancelToken token);

  engine::Ref<ProjectileCollisionDetector> _collisionDetector;
  float _height = 0;        // m
  float _timeElapsed = 0;   // s
  float _timeToTarget = 0;  // s
  bool _isCollided = false;
};

}  // namespace game

template <>
struct engine::EnumNames<game::ProjectileBallisticMovementController::AnglePriority> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<game::ProjectileBallisticMovementController::AnglePriority, const char*> kValues[] = {
      {game::ProjectileBallisticMovementController::AnglePriority::Low, "Low"},
      {game::ProjectileBallisticMovementController::AnglePriority::High, "High"}};
};
