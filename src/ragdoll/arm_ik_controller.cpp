/*
 * Pushes and turns a soft ragdoll's torso out of the way of its aiming arm. Initialize must run
 * first: it gathers the torso colliders and the bodies to turn from the setup, and the aim target
 * from the unit. In each late tick with the fighter neither standing nor dead, Separate pushes
 * torso bodies that the forearm's casts meet, and Turn adds a torque chosen by the angle between
 * aim and hips, except during a jump.
 */
#include "ragdoll/arm_ik_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/units/unit.h"

DESCRIBE(game::ArmIKController, engine::Component, EDITOR_FIELD(_shoulder), EDITOR_FIELD(_forearm), EDITOR_FIELD(_hand),
         EDITOR_FIELD(_separationForce), EDITOR_FIELD(_rotationTorque), EDITOR_FIELD(_rayRadius),
         EDITOR_FIELD(_raysPerSegment), EDITOR_FIELD(_forceFalloff), EDITOR_FIELD(_pushToLeft),
         EDITOR_FIELD(_torsoLayers), EDITOR_FIELD(_fallStateMultiplier), EDITOR_FIELD(_recoveryStateMultiplier),
         EDITOR_FIELD(_showDebugInfo), NAMESPACE("Implementations.Ragdoll"));

namespace game {
namespace {
constexpr glm::vec3 kUp{0, 1, 0};

/// The colliders on `object` and on its children, down to the children that are limbs of their own: the hips'
/// children hold the whole body, and the arm must not count itself as torso.
void CollectTorsoColliders(engine::SceneObject& object, const std::vector<engine::Ref<engine::Rigidbody>>& limbs,
                           std::vector<engine::Ref<engine::Collider>>& out) {
  for (auto* c : object.GetComponents<engine::Collider>()) out.emplace_back(c);
  for (auto& child : object.Children()) {
    auto* body = child->GetComponent<engine::Rigidbody>();
    // Stopping at another limb's body leaves that branch to the limb's own entry, so a spine below
    // the hips isn't collected a second time through them.
    const bool limb = body && std::any_of(limbs.begin(), limbs.end(), [&](const auto& b) { return b.Get() == body; });
    if (!limb) CollectTorsoColliders(*child, limbs, out);
  }
}
}  // namespace

void ArmIKController::Initialize(AnimationFollowSetup& setup) {
  _setup = &setup;
  _hits.reserve(16);  // a forearm's cast meets a handful of colliders
  // Cleared so that a second Initialize doesn't list a body twice, which would double its torque.
  _torsoColliders.clear();
  _rotationTargetRigidbodies.clear();
  const auto& bodies = setup.SlaveRigidbodies();
  const auto& types = setup.LimbTypes();
  for (size_t i = 0; i < bodies.size() && i < types.size(); ++i) {
    if (!bodies[i]) continue;
    const LimbType type = types[i];
    if (type != LimbType::Hips && type != LimbType::Spine && type != LimbType::Head) continue;
    CollectTorsoColliders(bodies[i]->GetSceneObject(), bodies, _torsoColliders);
    // The head counts as torso for the casts but gets no torque.
    if (type != LimbType::Head) _rotationTargetRigidbodies.push_back(bodies[i]);
  }
  if (Unit* unit = setup.GetUnit())
    if (auto aim = unit->GetAttribute<VariablesTag, LocalTargetTransformAttribute>()) _target = aim->Value();
}

void ArmIKController::LateTick() {
  if (!_setup || !_target) return;
  AnimationFollowCore* core = _setup->Core();
  if (!core || core->IsStand() || core->IsDead()) return;
  const float m = _fallStateMultiplier;
  Separate(m);
  if (!core->IsJumping()) Turn(m);
}

void ArmIKController::Separate(float m) {
  if (!_shoulder || !_forearm || !_hand || _raysPerSegment < 2) return;
  const glm::vec3 d = SafeNormalize(_target->Position() - _shoulder->Position());
  const glm::vec3 side = SafeNormalize(glm::cross(kUp, d));
  const glm::vec3 push = _pushToLeft ? -side : side;
  const glm::vec3 s = _forearm->Position();
  const glm::vec3 e = _hand->Position();
  const glm::vec3 dir = SafeNormalize(e - s);
  const float length = glm::length(e - s);
  auto& physics = engine::Engine::Current().physics();
  for (int i = 0; i < _raysPerSegment; ++i) {
    // Needs at least two casts, hence the guard above. Each starts farther along and ends at the
    // hand: with three, t is 0, 0.5 and 1, and the lengths are whole, half and zero.
    const float t = float(i) / float(_raysPerSegment - 1);
    physics.SphereCastAll(s + (e - s) * std::clamp(t, 0.0f, 1.0f), _rayRadius, dir, length * (1 - t), _torsoLayers,
                          _hits);
    for (const auto& hit : _hits) {
      const bool torso = std::any_of(_torsoColliders.begin(), _torsoColliders.end(),
                                     [&](const auto& c) { return c.Get() == hit.collider; });
      if (!torso || !hit.rigidbody) continue;
      // With a radius of 0.1, a hit distance of 0.05 gives 0.05 / 0.2 = 0.25, and a distance of
      // 0.1 or more gives 0. The factor with t weakens casts nearer the hand, down to 0.7.
      const float depth = std::clamp((_rayRadius - hit.distance) / (2 * _rayRadius), 0.0f, 1.0f);
      const float k = _forceFalloff.Evaluate(depth) * _separationForce * m * (1 - 0.3f * t);
      hit.rigidbody->AddForceAtPosition(push * k, hit.point, engine::ForceMode::Force);
      // At most one push per cast, however many torso colliders it meets.
      break;
    }
  }
}

void ArmIKController::Turn(float m) {
  if (!_shoulder || _setup->SlaveRigidbodies().empty() || !_setup->SlaveRigidbodies()[0]) return;
  const glm::vec3 a = FlatNormalize(_target->Position() - _shoulder->Position());
  const glm::vec3 b = FlatNormalize(_setup->SlaveRigidbodies()[0]->Position() - _shoulder->Position());
  float s = 0;
  if (glm::length(a) > 0 && glm::length(b) > 0) {
    // The signed angle about the vertical from the aim to the hips, seen from the shoulder: aim
    // along +z and hips along +x give 90.
    s = glm::degrees(std::atan2(glm::dot(glm::cross(a, b), kUp), glm::dot(a, b)));
  }
  float torque = 0;
  if (_pushToLeft) {
    // Outside this band there is no torque, and inside it the sign changes at -45. With the
    // default torque and multiplier, s = 0 gives -30 and s = -90 gives 30.
    if (!(s > -135 && s < 45)) return;
    torque = s > -45 ? -_rotationTorque * m : _rotationTorque * m;
  } else {
    if (!(s > -45 && s < 135)) return;
    torque = s < 45 ? -_rotationTorque * m : _rotationTorque * m;
  }
  for (auto& body : _rotationTargetRigidbodies)
    if (body) body->AddTorque(kUp * torque, engine::ForceMode::Force);
}

}  // namespace game
