#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/core/async.h"
#include "framework/assets/contracts.h"
#include "framework/attributes/attribute_handler.h"
#include "match/projectiles/projectile.h"

namespace game {

class AttackRateAttribute;
class BulletsPerShotAttribute;
class BurstAmountAttribute;
class BurstDelayAttribute;
class FactoriesManager;
class ItemAttribute;
class ItemsManager;
class MagazineCapacityAttribute;
class ProjectilesFactory;
class SpawnPointAttribute;
class SpreadRadiusAttribute;
class VerticalSpreadRadiusAttribute;

/// Runs a gun's shot cycle while the device carries ShootEffectAttribute: fires, spends one from the magazine,
/// reports the shot for the recoil, waits out the attack rate from the cycle's start and ends the effect.
class ShootAttributeHandler : public AttributeHandler {
  DESCRIBED(ShootAttributeHandler);

 public:
  void Construct(FactoriesManager& factoriesManager, ItemsManager& itemsManager);

 protected:
  void Awake() override;
  void Disable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;
  virtual engine::Async<> ProcessShooting();
  virtual engine::Async<> FireSingleShot();

  /// The projectile template of the device's item.
  std::shared_ptr<CatalogInstantiateContract<Projectile>> ProjectileContract() const;
  glm::vec3 MuzzlePosition() const;
  /// The point the owner aims at.
  glm::vec3 AimPoint() const;
  void PlayParticles();
  /// Waits per frame until the scaled time reaches `time`.
  engine::Async<> WaitUntilTime(double time);
  static double Now();

  ProjectilesFactory* _projectilesFactory = nullptr;
  ItemsManager* _itemsManager = nullptr;
  std::shared_ptr<MagazineCapacityAttribute> _magazineCapacityAttribute;
  std::shared_ptr<AttackRateAttribute> _attackRateAttribute;
  std::shared_ptr<SpawnPointAttribute> _spawnPointAttribute;
  std::shared_ptr<ItemAttribute> _itemAttribute;
  engine::Ref<IAttributable> _ownerAttributable;

 private:
  engine::Async<> HideAfter(engine::Ref<engine::SceneObject> object, float seconds);

  /// Muzzle flashes: objects shown again at every firing.
  std::vector<engine::Ref<engine::SceneObject>> _particles;
};

/// Fires a burst per cycle, spread sideways along the world x axis; one magazine unit per burst.
class BurstShootAttributeHandler final : public ShootAttributeHandler {
  DESCRIBED(BurstShootAttributeHandler);

 protected:
  void Awake() override;
  engine::Async<> ProcessShooting() override;
  engine::Async<> FireSingleShot() override;

 private:
  engine::Ref<engine::Animator> _animator;
  std::shared_ptr<BurstAmountAttribute> _burstAmountAttribute;
  std::shared_ptr<BurstDelayAttribute> _burstDelayAttribute;
  std::shared_ptr<VerticalSpreadRadiusAttribute> _verticalSpreadRadiusAttribute;
};

/// Fires a handful of pellets at once inside a disc around the aim point, each at its own speed, all sharing one
/// critical roll.
class ShotgunShootAttributeHandler final : public ShootAttributeHandler {
  DESCRIBED(ShotgunShootAttributeHandler);

 protected:
  void Awake() override;
  engine::Async<> FireSingleShot() override;

 private:
  std::shared_ptr<SpreadRadiusAttribute> _spreadRadiusAttribute;
  std::shared_ptr<BulletsPerShotAttribute> _bulletsPerShotAttribute;
};

}  // namespace game
