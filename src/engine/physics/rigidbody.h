#pragma once
#include <memory>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
struct BodyState;

/// How AddForce and AddTorque act: a force over the next fixed step (N), an instant impulse (N·s), an instant change
/// of velocity that ignores the mass (m/s), or an acceleration over the next fixed step (m/s²).
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// A simulated body. Its colliders are those on its object and on descendants without a body of their own; its centre
/// of mass is their volume-weighted centre. A dynamic body writes its pose to its transform after each step and is
/// moved along when something else moves the transform; a kinematic body follows its transform or MovePosition.
class Rigidbody final : public Component {
  DESCRIBED(Rigidbody);

 public:
  Rigidbody();
  ~Rigidbody() override;

  float Mass() const { return _mass; }
  void SetMass(float kilograms);
  float Drag() const { return _drag; }
  void SetDrag(float perSecond);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float perSecond);
  float MaxAngularVelocity() const { return _maxAngularVelocity; }
  void SetMaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = radiansPerSecond; }
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool use);
  /// Whether the body may fall asleep once it rests; a sleeping body costs nothing until something wakes it.
  bool CanSleep() const { return _canSleep; }
  void SetCanSleep(bool canSleep);
  bool IsSleeping() const;
  void WakeUp();
  void Sleep();
  /// Bodies that share a non-zero group never collide with one another (one fighter's limbs).
  int CollisionGroup() const { return _collisionGroup; }
  void SetCollisionGroup(int group);

  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 metresPerSecond);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(glm::vec3 radiansPerSecond);
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 WorldCenterOfMass() const;

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  /// A force at a world point: the force on the centre of mass plus the torque about it.
  void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
  /// Kinematic bodies: where to be at the end of the next step, reached smoothly over its substeps.
  void MovePosition(glm::vec3 position) { _movePosition = position; }
  void MoveRotation(glm::quat rotation) { _moveRotation = glm::normalize(rotation); }

 private:
  friend struct PhysicsWorld::Impl;
  void Enable() override;
  void Disable() override;
  /// Whether the library's body moves as this dynamic body, so that velocities go to it directly.
  bool Simulated() const;

  float _mass = 1;                // kg
  float _drag = 0;                // 1/s, linear
  float _angularDrag = 0.05f;     // 1/s
  float _maxAngularVelocity = 7;  // rad/s
  bool _isKinematic = false;
  bool _useGravity = true;
  bool _canSleep = true;
  int _collisionGroup = 0;

  // Given while the body is out of the simulation or kinematic, for its next build; a body that comes back from
  // being disabled or kinematic starts at rest unless something set them.
  glm::vec3 _velocity{0};
  glm::vec3 _angularVelocity{0};
  glm::vec3 _force{0};   // gathered for the next step, N
  glm::vec3 _torque{0};  // N·m
  std::optional<glm::vec3> _movePosition;
  std::optional<glm::quat> _moveRotation;
  PhysicsWorld* _world = nullptr;
  std::unique_ptr<BodyState> _state;
};

}  // namespace engine
