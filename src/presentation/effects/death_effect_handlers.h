#pragma once
#include <memory>
#include <vector>

#include "engine/core/async.h"
#include "engine/physics/physics_world.h"
#include "framework/assets/contracts.h"
#include "framework/attributes/attribute_handler.h"
#include "presentation/effects/effect_instances.h"

namespace engine {
class PhysicsMaterial;
}

namespace game {

class AssetsManager;
class FactoriesManager;
class ItemsManager;
class LastAttackAttribute;
class LootFactory;
class MainWeaponAttribute;
class ProjectileCollisionDetector;
using VfxContractPtr = std::shared_ptr<CatalogInstantiateContract<VFXInstance>>;

/// Shows one of its death effects at a spawn point when its attributable dies.
class DeathVFXHandler final : public AttributeHandler {
  DESCRIBED(DeathVFXHandler);

 public:
  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

 protected:
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> SpawnVFX();

  engine::Ref<engine::Transform> _spawnPoint;
  std::vector<VfxContractPtr> _vfxContracts;
  AssetsManager* _assetsManager = nullptr;
};

/// Leaves one of its death decals (self-releasing effects) at a spawn point when its attributable dies. Given the body
/// that falls, it waits until the body lies still and puts the decal on the ground straight below it instead.
class DeathDecalVFXHandler final : public AttributeHandler {
  DESCRIBED(DeathDecalVFXHandler);

 public:
  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

 protected:
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> SpawnDamageEffect();
  /// Where the decal goes once the body has come to rest: the ground below it, else the spawn point.
  engine::Async<glm::vec3> RestingPlace();

  engine::Ref<engine::Transform> _spawnPoint;
  std::vector<VfxContractPtr> _decalContracts;
  engine::Ref<engine::Transform> _body;  // the falling body the decal lies under; none keeps the spawn point
  uint32_t _groundLayers = engine::kAllLayers;
  AssetsManager* _assetsManager = nullptr;
};

/// Drops its attributable's main weapon when it dies: one frame later (the killing attack is recorded only after
/// the death's listeners have run) a decorative copy of the equipped item, granting nothing, appears at the spawn
/// point and is thrown away from the killer with a random spin, and the weapon held until then goes back to its pool
/// and out of the attributable's hands, so that one weapon shows. An empty slot or an item without a definition drops
/// nothing and leaves the held weapon.
class DropWeaponHandler final : public AttributeHandler {
  DESCRIBED(DropWeaponHandler);

 public:
  void Construct(FactoriesManager& factoriesManager, ItemsManager& itemsManager);

 protected:
  void Enable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> SpawnLoot();
  /// Where the throw comes from: the killer's place, else one metre in front (+z) of this handler.
  glm::vec3 PushOrigin() const;

  engine::Ref<engine::Transform> _transform;   // the body, which the throw points at
  engine::Ref<engine::Transform> _spawnPoint;  // where the copy appears, and how it is turned
  float _force = 0;                            // metres per second given to the copy
  float _torque = 0;                           // radians per second of spin at most, about each axis
  std::shared_ptr<MainWeaponAttribute> _weaponAttribute;
  std::shared_ptr<LastAttackAttribute> _lastAttackAttribute;
  ItemsManager* _itemsManager = nullptr;
  LootFactory* _lootFactory = nullptr;
};

/// The impact effects of one kind of surface.
struct SurfaceVfx : public engine::Described {
  DESCRIBED(SurfaceVfx);

 public:
  engine::Ref<engine::PhysicsMaterial> material;
  std::vector<VfxContractPtr> contracts;
};

/// On a projectile: shows an impact effect, chosen by the surface material of what each swept hit touched, at the
/// hit point, looking out of the surface.
class ProjectileImpactVFXHandler final : public engine::Component {
  DESCRIBED(ProjectileImpactVFXHandler);

 public:
  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }
  void HandleCollision(engine::RaycastHit hit);

 private:
  void Enable() override;
  void Disable() override;
  engine::Async<> Spawn(VfxContractPtr contract, glm::vec3 point, glm::vec3 normal);

  engine::Ref<ProjectileCollisionDetector> _collisionDetector;
  std::vector<SurfaceVfx> _vfxContracts;
  AssetsManager* _assetsManager = nullptr;
};

}  // namespace game
