/*
 * Pairs slave and master bones by their index in the setup's lists, keeps the pairs that physics
 * does not drive, and moves each slave bone part of the way to its master on every update. The
 * three bone vectors are filled together and share one index.
 */
#include "ragdoll/non_physics_bones_controller.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "ragdoll/animation_follow_setup.h"

DESCRIBE(game::NonPhysicsBonesController, engine::Component, EDITOR_FIELD(_nonPhysicsBonesBlendSpeed),
         EDITOR_FIELD(_enableNonPhysicsBones), EDITOR_FIELD(_nonPhysicsBlendCurve),
         NAMESPACE("Implementations.Ragdoll"));

namespace game {

void NonPhysicsBonesController::Initialize(AnimationFollowSetup& setup) {
  _setup = &setup;
  SetupNonPhysicsBones();
}

void NonPhysicsBonesController::SetupNonPhysicsBones() {
  if (!_enableNonPhysicsBones || !_setup) return;
  const auto& slaves = _setup->SlaveTransforms();
  const auto& masters = _setup->MasterTransforms();
  _slaveNonPhysicsBones.clear();
  _masterNonPhysicsBones.clear();
  for (size_t i = 0; i < slaves.size() && i < masters.size(); ++i) {
    engine::Transform* t = slaves[i].Get();
    // Bones with a rigid body are left out because physics moves them; the slave's root and bones
    // marked SkipBone are left out too.
    if (!t || t == _setup->Slave() || t->GetComponent<engine::Rigidbody>() || t->GetComponent<SkipBone>()) continue;
    _slaveNonPhysicsBones.push_back(slaves[i]);
    _masterNonPhysicsBones.push_back(masters[i]);
  }
  _nonPhysicsBonesProfile.assign(_slaveNonPhysicsBones.size(), true);
}

void NonPhysicsBonesController::UpdateNonPhysicsBones(float b) {
  if (!_enableNonPhysicsBones) return;
  const float k = GetCachedFinalBlendWeight(b, engine::Engine::Current().time.DeltaTime());
  // The incoming weight can exceed 1, and a factor above 1 would overshoot the master's pose.
  const float a = std::clamp(k, 0.0f, 1.0f);
  for (size_t i = 0; i < _slaveNonPhysicsBones.size(); ++i) {
    engine::Transform* slave = _slaveNonPhysicsBones[i].Get();
    engine::Transform* master = _masterNonPhysicsBones[i].Get();
    if (!_nonPhysicsBonesProfile[i] || !slave || !master) continue;
    slave->SetLocalPosition(slave->LocalPosition() + a * (master->LocalPosition() - slave->LocalPosition()));
    slave->SetLocalRotation(glm::slerp(slave->LocalRotation(), master->LocalRotation(), a));
  }
}

// While b stays the same the cached factor is returned and dt is not looked at, so this suits a
// constant time step. The lowest float as the starting value makes the first call compute.
float NonPhysicsBonesController::GetCachedFinalBlendWeight(float b, float dt) {
  const float last = _lastBlendWeight;
  // The tolerance is relative, about 0.000001 for weights near 1; its tiny floor lets two zero
  // weights count as equal, since 0 < 0 would fail.
  const float tolerance =
      std::max(0.000001f * std::max(std::abs(b), std::abs(last)), 8 * std::numeric_limits<float>::denorm_min());
  if (std::abs(b - last) < tolerance) return _cachedFinalBlendWeight;
  const float f = _nonPhysicsBlendCurve.Evaluate(1 - std::exp(-_nonPhysicsBonesBlendSpeed * dt));
  _lastBlendWeight = b;
  _cachedFinalBlendWeight = f * b;
  return _cachedFinalBlendWeight;
}

}  // namespace game
