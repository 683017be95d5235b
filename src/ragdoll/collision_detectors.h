#pragma once
#include <glm/glm.hpp>

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace game {

class IAttributable;
class IDamageReceiver;
class HitSystemController;
class CollisionDetector;

/// Spawns the visual effects of one hit on one body part; it starts the work and returns at once.
class IHitEffects : public virtual engine::Described {
 public:
  virtual void SpawnVfx(IAttributable& attributable, CollisionDetector& collisionDetector) = 0;
};

/// The hit receiver on one collider of a fighter's body or of a prop: the damage receiver that the hit damages, the
/// part's damage multiplier, and the hit's effects.
class CollisionDetector : public engine::Component {
  DESCRIBED(CollisionDetector);

 public:
  IDamageReceiver* DamageReceiver() const { return _damageReceiver.Get(); }
  float DamageMultiplier() const { return _damageMultiplier; }
  /// Asks for the hit's effects; a part without a receiver or an effects controller shows none.
  virtual void Hit(glm::vec3 force, glm::vec3 position);

 private:
  engine::Ref<IHitEffects> _damageVfxController;
  engine::Ref<IDamageReceiver> _damageReceiver;
  float _damageMultiplier = 1;
};

/// A limb of a fighter's ragdoll: passes the hit on to the fighter's hit reaction.
class HittableCollisionDetector final : public CollisionDetector {
  DESCRIBED(HittableCollisionDetector);

 public:
  void Initialize(HitSystemController* hitSystemController) { _hitSystemController = hitSystemController; }
  void Hit(glm::vec3 force, glm::vec3 position) override;

 private:
  float _forceMultiplier = 1;
  engine::Ref<HitSystemController> _hitSystemController;
};

/// A loose prop with a rigid body: the hit pushes the body at its centre of mass.
class PropsCollisionDetector final : public CollisionDetector {
  DESCRIBED(PropsCollisionDetector);

 public:
  void Hit(glm::vec3 force, glm::vec3 position) override;

 private:
  float _forceMultiplier = 1;
  engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace game
