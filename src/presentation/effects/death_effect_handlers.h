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

/// Leaves one of its death decals (self-releasing effects) at a spawn point when its attributable dies.
class DeathDecalVFXHandler final : public AttributeHandler {
  DESCRIBED(DeathDecalVFXHandler);

 public:
  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

 protected:
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> SpawnDamageEffect();

  engine::Ref<engine::Transform> _spawnPoint;
  std::vector<VfxContractPtr> _decalContracts;
  AssetsManager* _assetsManager = nullptr;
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
