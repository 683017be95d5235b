/*
 * Pairs the animated and the physical skeleton bone by bone and derives the per-limb data that the
 * ragdoll controllers read. PerformSetup walks both hierarchies in the same order, picks out the
 * limbs and fills parallel arrays, so one limb index is valid in all of them. It has to see the
 * bind pose, because the centres of mass and joint rotations are measured from the current
 * transforms. Enable and Disable handle the changing part: they follow the unit's target attribute
 * and redraw the fight line when the opponent changes.
 */
#include "ragdoll/animation_follow_setup.h"

#include <algorithm>
#include <cctype>
#include <numbers>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/arm_ik_controller.h"
#include "ragdoll/ground_checker.h"
#include "ragdoll/hit_system_controller.h"
#include "ragdoll/jump_system_controller.h"
#include "ragdoll/knockback_controller.h"
#include "ragdoll/limb_weight_controller.h"
#include "ragdoll/non_physics_bones_controller.h"
#include "ragdoll/physics_animation_controller.h"
#include "ragdoll/recovery_controller.h"
#include "ragdoll/skip_bones_controller.h"
#include "ragdoll/weight_recovery_controller.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/units/unit.h"

DESCRIBE(game::AnimationFollowSetup, engine::Component, EDITOR_FIELD(_limbSettingsPD),
         EDITOR_FIELD(_clearLimbsSettings), EDITOR_FIELD(_parent), EDITOR_FIELD(_slave), EDITOR_FIELD(_master),
         EDITOR_FIELD(_hitLayers), EDITOR_FIELD(_lookAtConstraints), EDITOR_FIELD(_unit), EDITOR_FIELD(_core),
         EDITOR_FIELD(_hitSystemController), EDITOR_FIELD(_jumpSystemController), EDITOR_FIELD(_limbWeightController),
         EDITOR_FIELD(_skipBonesController), EDITOR_FIELD(_physicsController), EDITOR_FIELD(_nonPhysicsController),
         EDITOR_FIELD(_recoveryController), EDITOR_FIELD(_groundChecker), EDITOR_FIELD(_knockbackController),
         EDITOR_FIELD(_weightRecoveryController), EDITOR_FIELD(_armIKController), NAMESPACE("Implementations.Ragdoll"));

namespace game {
namespace {

/// The bones under `root` that are active in their own right, the root included, parents first; attachments and all
/// under them are no bones.
void CollectActive(engine::Transform& root, std::vector<engine::Ref<engine::Transform>>& out) {
  // Returning here drops the whole subtree. Both skeletons are later matched by position in this
  // list, so a bone switched off in one must be off in the other.
  if (!root.GetSceneObject().IsActiveSelf() || root.GetComponent<BoneAttachment>()) return;
  out.emplace_back(&root);
  for (size_t i = 0; i < root.ChildCount(); ++i) CollectActive(*root.Child(i), out);
}

// A capsule is a cylinder plus one sphere for its two caps: radius 0.1 and height 0.5 give about
// 0.0094 + 0.0042 = 0.0136. One shorter than its two radii counts as a sphere. Other collider
// shapes yield 0 and so carry no weight in the centre of mass.
float Volume(const engine::Collider& c) {
  constexpr float pi = std::numbers::pi_v<float>;
  if (auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) return box->Size().x * box->Size().y * box->Size().z;
  if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(&c))
    return 4.0f / 3 * pi * std::pow(sphere->Radius(), 3.0f);
  if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&c)) {
    const float r = capsule->Radius();
    return pi * r * r * std::max(capsule->Height() - 2 * r, 0.0f) + 4.0f / 3 * pi * r * r * r;
  }
  return 0;
}

/// Colliders of the body on `o`: its own and those of descendants that carry no body of their own.
void GatherColliders(engine::SceneObject& o, bool root, std::vector<engine::Collider*>& out) {
  // The root flag lets the starting object through despite its own body; a nested body ends the
  // walk, as its colliders belong to it.
  if (!root && o.GetComponent<engine::Rigidbody>()) return;
  for (auto* c : o.GetComponents<engine::Collider>())
    if (!c->IsTrigger()) out.push_back(c);
  for (auto& child : o.Children()) GatherColliders(*child, false, out);
}

/// The body's centre of mass from its colliders, as the simulation will take it: the volume-weighted centre. It is
/// known before the body first enters the simulation.
glm::vec3 BindPoseCenterOfMass(engine::Rigidbody& body) {
  std::vector<engine::Collider*> colliders;
  GatherColliders(body.GetSceneObject(), true, colliders);
  glm::vec3 centre{0};
  float volume = 0;
  for (engine::Collider* c : colliders) {
    const float v = Volume(*c);
    // Weighted sum, divided at the end: volumes 3 and 1 at heights 0 and 4 give a centre at height
    // 1.
    centre += c->GetTransform().TransformPoint(c->Center()) * v;
    volume += v;
  }
  return volume > 0 ? centre / volume : body.GetTransform().Position();
}

}  // namespace

// PerformSetup replaces these entries only when _clearLimbsSettings is on; otherwise the list
// keeps its own length, whatever the limb count.
AnimationFollowSetup::AnimationFollowSetup() : _limbSettingsPD(11) {}

void AnimationFollowSetup::Awake() {
  // The setup may have been performed by a direct call before Awake, and is then not repeated.
  if (!_isSetUp) PerformSetup();
}

void AnimationFollowSetup::PerformSetup() {
  std::vector<engine::Ref<engine::Transform>> slaves, masters;
  if (_slave) CollectActive(*_slave, slaves);
  if (_master) CollectActive(*_master, masters);
  // A mismatch would pair wrong bones, so nothing is stored and _isSetUp stays false. Equal counts
  // are the only check; names are not compared.
  if (slaves.size() != masters.size()) {
    engine::Log::Error("Master transform count does not equal slave transform count.");
    return;
  }
  _slaveTransforms = std::move(slaves);
  _masterTransforms = std::move(masters);

  // Counting and filling share this test, so the limb index below cannot run past the arrays sized
  // from the count.
  auto isLimb = [](engine::Transform& t) { return t.GetComponent<engine::Rigidbody>() && !t.GetComponent<SkipBone>(); };
  size_t n = 0;
  for (auto& t : _slaveTransforms)
    if (isLimb(*t)) ++n;
  _slaveRigidTransforms.assign(n, {});
  _masterRigidTransforms.assign(n, {});
  _rigidbodiesPosToCOM.assign(n, glm::vec3(0));
  _slaveConfigurableJoints.assign(n, {});
  // All zeros is not a rotation, not even the identity; it remains for limbs without a joint, such
  // as the hips.
  _startLocalRotation.assign(n, glm::quat(0, 0, 0, 0));
  _localToJointSpace.assign(n, glm::quat(0, 0, 0, 0));
  _slaveRigidbodies.assign(n, {});
  _limbTypes.assign(n, LimbType::Other);
  if (_clearLimbsSettings) _limbSettingsPD.assign(n, PD_Settings());

  size_t k = 0;
  for (size_t i = 0; i < _slaveTransforms.size(); ++i) {
    engine::Transform& t = *_slaveTransforms[i];
    if (!isLimb(t)) continue;
    auto* body = t.GetComponent<engine::Rigidbody>();
    _slaveRigidTransforms[k] = &t;
    // The master bone is taken by bone index, not limb index, since the master skeleton is not
    // tested for bodies.
    _masterRigidTransforms[k] = _masterTransforms[i];
    // Stored in the bone's own frame, so that position + rotation * offset gives the centre in any
    // later pose. For a bone turned 90 degrees about z, a centre 0.1 away along world y is stored
    // as (0.1, 0, 0).
    _rigidbodiesPosToCOM[k] = glm::inverse(t.Rotation()) * (BindPoseCenterOfMass(*body) - t.Position());
    _slaveRigidbodies[k] = body;
    _limbTypes[k] = DetermineLimbType(t.Name());
    if (_clearLimbsSettings) {
      // The bone name after the rig prefix; a name without one is taken whole.
      const std::string& name = t.Name();
      const size_t colon = name.find(':');
      // Takes the text between the first and second colon: "rig:LeftArm" gives "LeftArm" and
      // "a:b:c" gives "b". Without a second colon the length is huge and substr cuts it at the end
      // of the name.
      std::string piece =
          colon == std::string::npos ? name : name.substr(colon + 1, name.find(':', colon + 1) - colon - 1);
      _limbSettingsPD[k] = PD_Settings(piece, 8, 0.01f);
    }
    SetupConfigurableJoint(t, k);
    ++k;
  }
  _isSetUp = true;
  // The controllers receive this object, so the arrays must be complete by now.
  InitializeComponents();
  ValidateModularComponents();
}

void AnimationFollowSetup::SetupConfigurableJoint(engine::Transform& transform, size_t index) {
  if (auto* joint = transform.GetComponent<engine::Joint>()) {
    _slaveConfigurableJoints[index] = joint;
    // The joint's two axes span its frame: axes (1, 0, 0) and (0, 1, 0) give forward (0, 0, 1).
    // The bone's local rotation in that frame is kept below as the start rotation.
    const glm::vec3 forward = glm::cross(joint->Axis(), joint->SecondaryAxis());
    _localToJointSpace[index] = engine::LookRotation(forward, joint->SecondaryAxis());
    _startLocalRotation[index] = transform.LocalRotation() * _localToJointSpace[index];
  } else if (index != 0) {
    engine::Log::Warning(fmt::format("Rigidbody {} doesn't have configurable joint.", transform.Name()));
  }
}

LimbType AnimationFollowSetup::DetermineLimbType(const std::string& boneName) {
  std::string name = boneName;
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  auto has = [&](const char* text) { return name.find(text) != std::string::npos; };
  const bool left = has("left");
  if (has("hips")) return LimbType::Hips;
  if (has("spine")) return LimbType::Spine;
  if (has("head")) return LimbType::Head;
  // Longer words are tested before the ones they contain: "LeftForeArm" also holds "arm", and
  // "upleg" holds "leg". A limb without "left" in its name counts as right, so plain "Arm" becomes
  // RightArm.
  if (has("forearm")) return left ? LimbType::LeftForeArm : LimbType::RightForeArm;
  if (has("arm")) return left ? LimbType::LeftArm : LimbType::RightArm;
  if (has("upleg")) return left ? LimbType::LeftUpLeg : LimbType::RightUpLeg;
  if (has("leg")) return left ? LimbType::LeftLeg : LimbType::RightLeg;
  return LimbType::Other;
}

// Runs from PerformSetup and again on each Enable, so these four Initialize methods must bear
// repeated calls. AnimationFollowCore initializes the other controllers when it is enabled.
void AnimationFollowSetup::InitializeComponents() {
  if (_physicsController) _physicsController->Initialize(*this);
  if (_nonPhysicsController) _nonPhysicsController->Initialize(*this);
  if (_recoveryController) _recoveryController->Initialize(*this);
  if (_weightRecoveryController) _weightRecoveryController->Initialize(*this);
}

// Only warns and stops nothing; the controllers not tested here may be absent without a message.
void AnimationFollowSetup::ValidateModularComponents() const {
  if (!_core) engine::Log::Warning("AnimationFollowCore is not assigned! Please add AnimationFollowCore component.");
  if (!_hitSystemController)
    engine::Log::Warning("HitSystemController is not assigned! Please add HitSystemController component.");
  if (!_jumpSystemController)
    engine::Log::Warning("JumpSystemController is not assigned! Please add JumpSystemController component.");
  if (!_limbWeightController)
    engine::Log::Warning("LimbWeightController is not assigned! Please add LimbWeightController component.");
  if (!_skipBonesController)
    engine::Log::Warning("SkipBonesController is not assigned! Please add SkipBonesController component.");
}

void AnimationFollowSetup::Enable() {
  // A fresh projector drops the line of an earlier fight, even if no opponent is found below.
  _lineProjector = LineProjector();
  InitializeComponents();
  if (!_unit) return;
  _targetAttribute = _unit->GetAttribute<VariablesTag, TargetTransformAttribute>();
  if (!_targetAttribute) return;
  _targetAttribute->OnValueChanged.Subscribe(this, &AnimationFollowSetup::OnTargetChanged);
  // The subscription reports later changes only, so an opponent that is already set is handled
  // here.
  if (auto* enemy = _targetAttribute->Value().Get(); enemy && _master)
    _lineProjector.Initialize(_master->Position(), enemy->Position());
}

void AnimationFollowSetup::Disable() {
  if (_targetAttribute) _targetAttribute->OnValueChanged.Unsubscribe(this, &AnimationFollowSetup::OnTargetChanged);
}

void AnimationFollowSetup::OnTargetChanged(engine::Ref<engine::Transform> newTarget) {
  // When the target is cleared, the last line stays in place.
  if (newTarget && _master) _lineProjector.Initialize(_master->Position(), newTarget->Position());
}

engine::Transform* AnimationFollowSetup::EnemyTransform() const {
  return _targetAttribute ? _targetAttribute->Value().Get() : nullptr;
}

}  // namespace game
