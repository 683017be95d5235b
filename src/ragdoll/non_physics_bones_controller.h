#pragma once
#include <limits>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

class AnimationFollowSetup;

/// Blends the slave bones without a rigid body (hands, feet) toward the local pose of the master bones at the same
/// place in the hierarchy.
class NonPhysicsBonesController final : public engine::Component {
  DESCRIBED(NonPhysicsBonesController);

 public:
  void Initialize(AnimationFollowSetup& setup);
  void SetupNonPhysicsBones();
  /// Each physics step, with the core's blend weight × 1.5.
  void UpdateNonPhysicsBones(float blendWeight);
  /// The per-step blend factor; recomputed only when the blend weight changes.
  float GetCachedFinalBlendWeight(float blendWeight, float deltaTime);
  void EnableController(bool enabled) { _enableNonPhysicsBones = enabled; }
  bool IsControllerEnabled() const { return _enableNonPhysicsBones; }
  size_t BoneCount() const { return _slaveNonPhysicsBones.size(); }

 private:
  float _nonPhysicsBonesBlendSpeed = 5;  // 1/s
  bool _enableNonPhysicsBones = true;
  engine::Curve _nonPhysicsBlendCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  AnimationFollowSetup* _setup = nullptr;
  std::vector<engine::Ref<engine::Transform>> _slaveNonPhysicsBones;
  std::vector<engine::Ref<engine::Transform>> _masterNonPhysicsBones;
  std::vector<bool> _nonPhysicsBonesProfile;
  float _lastBlendWeight = std::numeric_limits<float>::lowest();
  float _cachedFinalBlendWeight = 0;
};

}  // namespace game
