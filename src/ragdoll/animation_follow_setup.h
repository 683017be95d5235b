#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/look_at_constraint.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "ragdoll/ragdoll_types.h"

namespace game {

class Unit;
class TargetTransformAttribute;
class AnimationFollowCore;
class HitSystemController;
class JumpSystemController;
class LimbWeightController;
class SkipBonesController;
class PhysicsAnimationController;
class NonPhysicsBonesController;
class RecoveryController;
class GroundChecker;
class KnockbackController;
class WeightRecoveryController;
class ArmIKController;

/// One fighter's rig: an animated master skeleton and a physical slave skeleton of the same bones, the per-limb
/// arrays that pair them, the PD gains, the fighter's unit, its fight line and the registry of its ragdoll
/// controllers. Limbs are the slave bones with a rigid body and no SkipBone, numbered in depth-first order; limb 0 is
/// the hips.
class AnimationFollowSetup final : public engine::Component {
  DESCRIBED(AnimationFollowSetup);

 public:
  AnimationFollowSetup();

  /// Fills the per-limb arrays from the two skeletons in their bind pose, then initializes the early controllers and
  /// warns about missing ones. Run once, when the fighter is made.
  void PerformSetup();
  static LimbType DetermineLimbType(const std::string& boneName);
  void InitializeComponents();
  bool IsSetUp() const { return _isSetUp; }

  engine::Transform* Parent() const { return _parent.Get(); }
  engine::Transform* Slave() const { return _slave.Get(); }
  engine::Transform* Master() const { return _master.Get(); }
  const std::vector<engine::Ref<engine::Transform>>& SlaveTransforms() const { return _slaveTransforms; }
  const std::vector<engine::Ref<engine::Transform>>& MasterTransforms() const { return _masterTransforms; }
  const std::vector<engine::Ref<engine::Transform>>& SlaveRigidTransforms() const { return _slaveRigidTransforms; }
  const std::vector<engine::Ref<engine::Transform>>& MasterRigidTransforms() const { return _masterRigidTransforms; }
  const std::vector<glm::vec3>& RigidbodiesPosToCOM() const { return _rigidbodiesPosToCOM; }
  const std::vector<engine::Ref<engine::Joint>>& SlaveConfigurableJoints() const { return _slaveConfigurableJoints; }
  const std::vector<glm::quat>& StartLocalRotation() const { return _startLocalRotation; }
  const std::vector<glm::quat>& LocalToJointSpace() const { return _localToJointSpace; }
  const std::vector<engine::Ref<engine::Rigidbody>>& SlaveRigidbodies() const { return _slaveRigidbodies; }
  const std::vector<LimbType>& LimbTypes() const { return _limbTypes; }
  const std::vector<PD_Settings>& LimbSettingsPD() const { return _limbSettingsPD; }
  Unit* GetUnit() const { return _unit.Get(); }
  const std::vector<engine::Ref<engine::LookAtConstraint>>& LookAtConstraints() const { return _lookAtConstraints; }
  LineProjector& GetLineProjector() { return _lineProjector; }
  /// The opponent's transform, or null while there is none.
  engine::Transform* EnemyTransform() const;
  const std::shared_ptr<TargetTransformAttribute>& TargetAttribute() const { return _targetAttribute; }

  AnimationFollowCore* Core() const { return _core.Get(); }
  AnimationFollowCore* Controller() const { return _core.Get(); }
  HitSystemController* GetHitSystemController() const { return _hitSystemController.Get(); }
  JumpSystemController* GetJumpSystemController() const { return _jumpSystemController.Get(); }
  LimbWeightController* GetLimbWeightController() const { return _limbWeightController.Get(); }
  SkipBonesController* GetSkipBonesController() const { return _skipBonesController.Get(); }
  PhysicsAnimationController* PhysicsController() const { return _physicsController.Get(); }
  NonPhysicsBonesController* NonPhysicsController() const { return _nonPhysicsController.Get(); }
  RecoveryController* GetRecoveryController() const { return _recoveryController.Get(); }
  GroundChecker* GetGroundChecker() const { return _groundChecker.Get(); }
  KnockbackController* GetKnockbackController() const { return _knockbackController.Get(); }
  WeightRecoveryController* GetWeightRecoveryController() const { return _weightRecoveryController.Get(); }
  ArmIKController* GetArmIKController() const { return _armIKController.Get(); }

  /// The handler of the opponent attribute's changes: the fight line is drawn again from the master.
  void OnTargetChanged(engine::Ref<engine::Transform> newTarget);

 private:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  void SetupConfigurableJoint(engine::Transform& transform, size_t index);
  void ValidateModularComponents() const;

  std::vector<PD_Settings> _limbSettingsPD;
  bool _clearLimbsSettings = false;
  engine::Ref<engine::Transform> _parent;
  engine::Ref<engine::Transform> _slave;
  engine::Ref<engine::Transform> _master;
  uint32_t _hitLayers = engine::kAllLayers;  // kept for scene data
  std::vector<engine::Ref<engine::LookAtConstraint>> _lookAtConstraints;
  engine::Ref<Unit> _unit;
  engine::Ref<AnimationFollowCore> _core;
  engine::Ref<HitSystemController> _hitSystemController;
  engine::Ref<JumpSystemController> _jumpSystemController;
  engine::Ref<LimbWeightController> _limbWeightController;
  engine::Ref<SkipBonesController> _skipBonesController;
  engine::Ref<PhysicsAnimationController> _physicsController;
  engine::Ref<NonPhysicsBonesController> _nonPhysicsController;
  engine::Ref<RecoveryController> _recoveryController;
  engine::Ref<GroundChecker> _groundChecker;
  engine::Ref<KnockbackController> _knockbackController;
  engine::Ref<WeightRecoveryController> _weightRecoveryController;
  engine::Ref<ArmIKController> _armIKController;

  std::vector<engine::Ref<engine::Transform>> _slaveTransforms;
  std::vector<engine::Ref<engine::Transform>> _masterTransforms;
  std::vector<engine::Ref<engine::Transform>> _slaveRigidTransforms;
  std::vector<engine::Ref<engine::Transform>> _masterRigidTransforms;
  std::vector<glm::vec3> _rigidbodiesPosToCOM;
  std::vector<engine::Ref<engine::Joint>> _slaveConfigurableJoints;
  std::vector<glm::quat> _startLocalRotation;
  std::vector<glm::quat> _localToJointSpace;
  std::vector<engine::Ref<engine::Rigidbody>> _slaveRigidbodies;
  std::vector<LimbType> _limbTypes;
  LineProjector _lineProjector;
  std::shared_ptr<TargetTransformAttribute> _targetAttribute;
  bool _isSetUp = false;
};

}  // namespace game
