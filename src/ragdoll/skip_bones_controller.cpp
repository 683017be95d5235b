/*
 * Takes the marked bones out of the physics simulation and later puts them back. SetupSkipBones
 * records each body, joint and collider as it switches it off, and EnableSkipBoneComponents walks
 * those records, so setup must run first. The bones stay recorded after release.
 */
#include "ragdoll/skip_bones_controller.h"

#include "engine/scene/scene_object.h"
#include "ragdoll/animation_follow_setup.h"

DESCRIBE(game::SkipBonesController, engine::Component, NAMESPACE("Implementations.Ragdoll"));

namespace game {

void SkipBonesController::SetupSkipBones() {
  // A joint still held out from an earlier start-up keeps the body it was connected to before.
  std::vector<engine::Ref<engine::Joint>> oldJoints = std::move(_skipBoneJoints);
  // Moved out before the clearing below, because a detached joint no longer knows its body and
  // these lists hold the only record of it.
  std::vector<engine::Ref<engine::Rigidbody>> oldBodies = std::move(_skipBoneJointsConnectedBodies);
  _skipBoneRigidbodies.clear();
  _skipBoneJoints.clear();
  _skipBoneJointsConnectedBodies.clear();
  _skipBoneColliders.clear();
  if (!_setup) return;
  for (auto& ref : _setup->SlaveTransforms()) {
    engine::Transform* t = ref.Get();
    if (!t || !t->GetComponent<SkipBone>()) continue;
    if (auto* body = t->GetComponent<engine::Rigidbody>()) {
      _skipBoneRigidbodies.emplace_back(body);
      body->SetKinematic(true);
    }
    if (auto* joint = t->GetComponent<engine::Joint>()) {
      engine::Ref<engine::Rigidbody> connected(joint->ConnectedBody());
      if (!connected)
        for (size_t i = 0; i < oldJoints.size() && i < oldBodies.size(); ++i)
          if (oldJoints[i].Get() == joint) connected = oldBodies[i];
      // Joint and body are added together, even when the body is null, so that index i means the
      // same pair in both lists.
      _skipBoneJoints.emplace_back(joint);
      _skipBoneJointsConnectedBodies.push_back(connected);
      // This erases the joint's own link, so the body has to be recorded first.
      joint->SetConnectedBody(nullptr);
    }
    for (auto* collider : t->GetSceneObject().GetComponents<engine::Collider>()) {
      _skipBoneColliders.emplace_back(collider);
      collider->SetEnabled(false);
    }
  }
}

void SkipBonesController::EnableSkipBoneComponents() {
  for (auto& body : _skipBoneRigidbodies)
    if (body) {
      body->SetUseGravity(true);
      body->SetKinematic(false);
    }
  // Each joint gets back the body recorded at its index; objects destroyed since setup are
  // skipped.
  for (size_t i = 0; i < _skipBoneJoints.size(); ++i)
    if (_skipBoneJoints[i] && i < _skipBoneJointsConnectedBodies.size())
      _skipBoneJoints[i]->SetConnectedBody(_skipBoneJointsConnectedBodies[i].Get());
  for (auto& collider : _skipBoneColliders)
    if (collider) collider->SetEnabled(true);
}

}  // namespace game
