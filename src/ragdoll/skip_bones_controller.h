#pragma once
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace game {

class AnimationFollowSetup;

/// Keeps the bones marked SkipBone out of the simulation (kinematic, detached from their joints, colliders off) until
/// death, and lets them go at death.
class SkipBonesController final : public engine::Component {
  DESCRIBED(SkipBonesController);

 public:
  void Initialize(AnimationFollowSetup& setup) { _setup = &setup; }
  void SetupSkipBones();
  void EnableSkipBoneComponents();
  const std::vector<engine::Ref<engine::Rigidbody>>& JointsConnectedBodies() const {
    return _skipBoneJointsConnectedBodies;
  }

 private:
  AnimationFollowSetup* _setup = nullptr;
  std::vector<engine::Ref<engine::Rigidbody>> _skipBoneRigidbodies;
  std::vector<engine::Ref<engine::Joint>> _skipBoneJoints;
  std::vector<engine::Ref<engine::Rigidbody>> _skipBoneJointsConnectedBodies;  // entry i: joint i's body
  std::vector<engine::Ref<engine::Collider>> _skipBoneColliders;
};

}  // namespace game
