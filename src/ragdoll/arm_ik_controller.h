#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/curve.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

class AnimationFollowSetup;

/// Keeps the physical aiming arm off the fighter's own torso while the ragdoll is soft, and turns the torso toward
/// the aim: sphere casts along the forearm push the torso parts they meet sideways, and a torque about the vertical
/// turns the hips and spine.
class ArmIKController final : public engine::Component {
  DESCRIBED(ArmIKController);

 public:
  void Initialize(AnimationFollowSetup& setup);
  const std::vector<engine::Ref<engine::Collider>>& TorsoColliders() const { return _torsoColliders; }

 private:
  void LateTick() override;
  void Separate(float multiplier);
  void Turn(float multiplier);

  engine::Ref<engine::Transform> _shoulder;
  engine::Ref<engine::Transform> _forearm;
  engine::Ref<engine::Transform> _hand;
  float _separationForce = 150;  // N at full strength
  float _rotationTorque = 100;   // N·m on each torso body
  float _rayRadius = 0.1f;       // m
  int _raysPerSegment = 3;
  engine::Curve _forceFalloff = engine::Curve::Linear(0, 1, 1, 0);
  bool _pushToLeft = true;
  uint32_t _torsoLayers = engine::kAllLayers;
  float _fallStateMultiplier = 0.3f;
  float _recoveryStateMultiplier = 0.5f;  // kept for scene data: the forces act only while not standing
  bool _showDebugInfo = false;
  std::vector<engine::Ref<engine::Collider>> _torsoColliders;
  std::vector<engine::Ref<engine::Rigidbody>> _rotationTargetRigidbodies;
  std::vector<engine::RaycastHit> _hits;  // the last cast's, kept so that a frame's casts allocate nothing
  AnimationFollowSetup* _setup = nullptr;
  engine::Ref<engine::Transform> _target;
};

}  // namespace game
