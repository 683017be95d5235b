#pragma once
#include "engine/physics/physics_world.h"
#include "units/combat/abstract_damage_provider.h"

namespace game {

class ProjectileCollisionDetector;

/// Turns the hits that a projectile's detector reports into damage for the fighter or prop hit, pushes the body
/// part hit and, with _destroyOnHit, ends the flight. The source is the projectile itself.
class ProjectileDamageProvider final : public AbstractDamageProvider {
  DESCRIBED(ProjectileDamageProvider);

 public:
  /// The record also carries the unit flight direction and the weapon id, under DynamicsTag.
  std::shared_ptr<AttackData> GetBasicDamageData(IDamageProvider& source, IDamageReceiver& target,
                                                 float damageMultiplier) override;

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void HandleCollision(engine::RaycastHit hit);

  engine::Ref<ProjectileCollisionDetector> _collisionDetector;
  bool _destroyOnHit = false;
  bool _hitTriggers = false;
};

}  // namespace game
