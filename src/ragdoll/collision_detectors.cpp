/*
 * Passes a hit on one collider to whatever must react to it, then asks for its visual effects.
 * Each derived Hit handles the force first, a limb through the hit system and a prop through its
 * rigid body, and then calls the base Hit, which needs a receiver with a target.
 */
#include "ragdoll/collision_detectors.h"

#include "ragdoll/hit_system_controller.h"
#include "units/combat/combat_interfaces.h"

DESCRIBE(game::IHitEffects, engine::Described, NAMESPACE("Implementations.Ragdoll"));
DESCRIBE(game::CollisionDetector, engine::Component, EDITOR_FIELD(_damageVfxController), EDITOR_FIELD(_damageReceiver),
         EDITOR_FIELD(_damageMultiplier), NAMESPACE("Implementations.Ragdoll"));
DESCRIBE(game::HittableCollisionDetector, game::CollisionDetector, EDITOR_FIELD(_forceMultiplier),
         EDITOR_FIELD(_hitSystemController), NAMESPACE("Implementations.Ragdoll"));
DESCRIBE(game::PropsCollisionDetector, game::CollisionDetector, EDITOR_FIELD(_forceMultiplier),
         EDITOR_FIELD(_rigidbody), NAMESPACE("Implementations.Ragdoll"));

namespace game {

void CollisionDetector::Hit(glm::vec3, glm::vec3) {
  IDamageReceiver* receiver = _damageReceiver.Get();
  IHitEffects* effects = _damageVfxController.Get();
  if (!receiver || !effects) return;
  if (IAttributable* target = receiver->Target()) effects->SpawnVfx(*target, *this);
}

void HittableCollisionDetector::Hit(glm::vec3 force, glm::vec3 position) {
  // The call isn't awaited, so the effects don't wait for a fall that this hit may start. The base
  // gets the force without the multiplier.
  if (HitSystemController* hits = _hitSystemController.Get()) hits->Hit(force * _forceMultiplier, position);
  CollisionDetector::Hit(force, position);
}

void PropsCollisionDetector::Hit(glm::vec3 force, glm::vec3 position) {
  // An impulse changes the velocity at once, so one call per hit is enough.
  if (engine::Rigidbody* body = _rigidbody.Get()) body->AddForce(force * _forceMultiplier, engine::ForceMode::Impulse);
  CollisionDetector::Hit(force, position);
}

}  // namespace game
