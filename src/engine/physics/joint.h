#pragma once
#include <memory>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct JointState;

/// How a rotation axis of a joint may move.
enum class JointMotion { Locked, Limited, Free };

/// A spring towards the target rotation. A maximum force of 0 switches the drive off.
struct JointDrive : public Described {
  DESCRIBED(JointDrive);

 public:
  float positionSpring = 0;  // N·m per radian
  float positionDamper = 0;  // N·m per radian per second
  float maximumForce = 0;
  bool useAcceleration = false;  // spring and damper scaled by the body's inertia, so the mass does not matter
};

/// Holds its object's body to a connected body (or to the world) at an anchor: positions locked, rotations limited
/// and driven. Joint space: X along `axis`, Y along `secondaryAxis` made square to it. The pose at the first
/// connection is the rest pose; the target rotation is measured from it, as the rest pose relative to the wanted one.
class Joint final : public Component {
  DESCRIBED(Joint);

 public:
  Joint();
  ~Joint() override;

  Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
  void SetConnectedBody(Rigidbody* body);
  glm::quat TargetRotation() const { return _targetRotation; }
  void SetTargetRotation(glm::quat rotation);
  const JointDrive& SlerpDrive() const { return _slerpDrive; }
  void SetSlerpDrive(const JointDrive& drive);
  void SetAngularMotions(JointMotion x, JointMotion y, JointMotion z);
  JointMotion AngularXMotion() const { return _angularXMotion; }
  JointMotion AngularYMotion() const { return _angularYMotion; }
  JointMotion AngularZMotion() const { return _angularZMotion; }
  /// The joint-space axes, in the object's own space.
  glm::vec3 Axis() const { return _axis; }
  glm::vec3 SecondaryAxis() const { return _secondaryAxis; }
  /// Distance between the anchor on this body and on the connected one, m.
  float Separation() const;

 private:
  friend struct PhysicsWorld::Impl;
  void Enable() override;
  void Disable() override;
  void Changed();

  Ref<Rigidbody> _connectedBody;
  glm::vec3 _anchor{0};  // in the object's own space, m
  glm::vec3 _axis{1, 0, 0};
  glm::vec3 _secondaryAxis{0, 1, 0};
  JointMotion _angularXMotion = JointMotion::Free;
  JointMotion _angularYMotion = JointMotion::Free;
  JointMotion _angularZMotion = JointMotion::Free;
  float _lowAngularXLimit = -45;  // degrees, twist about the axis
  float _highAngularXLimit = 45;
  float _angularYLimit = 45;  // degrees, either way
  float _angularZLimit = 45;
  JointDrive _slerpDrive;
  glm::quat _targetRotation{1, 0, 0, 0};
  bool _enableCollision = false;  // whether the two joined bodies collide

  PhysicsWorld* _world = nullptr;
  std::unique_ptr<JointState> _state;
};

template <>
struct EnumNames<JointMotion> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<JointMotion, const char*> kValues[] = {
      {JointMotion::Locked, "Locked"}, {JointMotion::Limited, "Limited"}, {JointMotion::Free, "Free"}};
};

}  // namespace engine
