#pragma once
#include <memory>

#include "engine/core/async.h"
#include "engine/scene/transform.h"
#include "framework/assets/contracts.h"
#include "framework/attributes/attribute_handler.h"
#include "match/projectiles/projectile.h"

namespace game {

class FactoriesManager;
class ProjectilesFactory;

/// Returns its projectile to the pool one update after it dies, and takes the death away when the pool disables
/// it, so a reused projectile starts alive. Bound to the projectile itself.
class ProjectileDeathHandler final : public AttributeHandler {
  DESCRIBED(ProjectileDeathHandler);

 protected:
  void Awake() override;
  void Disable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> ReleaseProjectile();

  engine::Ref<Projectile> _projectile;
};

/// Launches the explosion, a child of the dying projectile, at the container's point at the moment of death.
class ProjectileExplousionSpawnHandler final : public AttributeHandler {
  DESCRIBED(ProjectileExplousionSpawnHandler);

 public:
  void Construct(FactoriesManager& factoriesManager);

 protected:
  void Enable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> SpawnExplosion(glm::vec3 position);

  engine::Ref<engine::Transform> _projectileContainer;
  std::shared_ptr<CatalogInstantiateContract<Projectile>> _projectileContract;
  ProjectilesFactory* _projectilesFactory = nullptr;
  engine::Ref<Projectile> _projectile;
};

}  // namespace game
