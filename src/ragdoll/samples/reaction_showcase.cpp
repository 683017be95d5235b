/*
 * Plays a fixed timeline on one coroutine: a single limb hit, a burst of hits, then a last hit
 * followed by a kill. Start launches Run with a token tied to being enabled, and Run paces itself
 * through a local clock while HitLimb turns a limb type and a force into a detector hit.
 */
#include "ragdoll/samples/reaction_showcase.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/scene/scene_object.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"
#include "ragdoll/collision_detectors.h"
#include "ragdoll/hit_system_controller.h"

DESCRIBE(game::ReactionShowcase, engine::Component, EDITOR_FIELD(_struck), EDITOR_FIELD(_killed),
         EDITOR_FIELD(_hitLimb), EDITOR_FIELD(_hitAt), EDITOR_FIELD(_hitForce), EDITOR_FIELD(_fallAt),
         EDITOR_FIELD(_fallLimb), EDITOR_FIELD(_fallHits), EDITOR_FIELD(_fallHitInterval), EDITOR_FIELD(_fallForce),
         EDITOR_FIELD(_deathAt), EDITOR_FIELD(_deathForce), NAMESPACE("Implementations.Ragdoll"));

namespace game {

void ReactionShowcase::Start() { Run(WhileEnabled()); }

engine::Async<> ReactionShowcase::Run(engine::CancelToken token) {
  float now = 0;
  // The clock counts scheduled seconds, not measured ones. With hits at 1 and 4 s the waits are 1
  // s and 3 s; four hits 0.15 s apart move it to 4.6, so a death at 9 waits 4.4 s. A time already
  // past gives a zero wait and leaves the clock where it is.
  auto until = [&](float at) {
    const float wait = std::max(at - now, 0.0f);
    now = std::max(at, now);
    return engine::Delay(wait, token);
  };
  co_await until(_hitAt);
  if (_struck) HitLimb(*_struck, _hitLimb, _hitForce);
  co_await until(_fallAt);
  for (int i = 0; i < _fallHits; ++i) {
    if (_struck) HitLimb(*_struck, _fallLimb, _fallForce);
    co_await until(now + _fallHitInterval);
  }
  co_await until(_deathAt);
  if (!_killed || _killed->IsDead()) co_return;
  // The death replays the last hit it was dealt: without one it would kick straight up.
  HitLimb(*_killed, LimbType::Spine, _deathForce);
  // A frame passes between hit and kill, so the fighter is looked up and its death state read
  // again.
  co_await engine::NextFrame(token);
  if (_killed && !_killed->IsDead()) _killed->Kill();
}

void ReactionShowcase::HitLimb(AnimationFollowCore& core, LimbType limb, float force) {
  AnimationFollowSetup* setup = core.Setup();
  if (!setup) return;
  const auto& types = setup->LimbTypes();
  for (size_t i = 0; i < types.size(); ++i) {
    // The index found here also selects the bone, so both lists must share one order.
    if (types[i] != limb) continue;
    engine::Transform* bone = setup->SlaveRigidTransforms()[i].Get();
    auto* detector = bone ? bone->GetComponent<HittableCollisionDetector>() : nullptr;
    if (!detector) return;
    const glm::vec3 at = bone->Position();
    engine::Transform* enemy = setup->EnemyTransform();
    glm::vec3 away = enemy ? at - enemy->Position() : -bone->Forward();
    away.y = 0;
    // Directly above or below the opponent no horizontal direction is left, and normalizing would
    // divide by zero.
    if (glm::length(away) < 1e-4f) return;
    detector->Hit(glm::normalize(away) * force, at);
    return;
  }
}

}  // namespace game
