#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/async.h"
#include "framework/assets/contracts.h"
#include "framework/factories/factory.h"
#include "framework/utilities/ordered_map.h"
#include "match/projectiles/projectile.h"

namespace game {

class AssetsManager;
class IAttributable;

/// Obtains projectiles from the asset service, warms their pools and fills each launch's attributes. A spawned
/// projectile is handed out at the start of the frame after it was placed and filled.
class ProjectilesFactory final : public AbstractFactoryConfig {
  DESCRIBED(ProjectilesFactory);

 public:
  using Contract = std::shared_ptr<CatalogInstantiateContract<Projectile>>;

  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

  const OrderedMap<std::string, Contract>& ProjectileContracts() const { return _projectileContracts; }

  /// Leaves at least `amount` free projectiles of the template in its pool.
  engine::Async<> PreloadProjectiles(Contract contract, int32_t amount);
  /// Null at once for an id without a template.
  engine::Async<Projectile*> SpawnProjectile(std::string projectileId, engine::Ref<IAttributable> deviceAttributable,
                                             glm::vec3 startPosition, glm::vec3 targetPosition,
                                             glm::quat startRotation);
  /// A launch from a device: its owner's combat values, its characteristics, and its speed times `speedMultiplier`.
  engine::Async<Projectile*> SpawnProjectile(Contract contract, engine::Ref<IAttributable> deviceAttributable,
                                             glm::vec3 startPosition, glm::vec3 targetPosition, glm::quat startRotation,
                                             float speedMultiplier);
  /// Null at once for an id without a template.
  engine::Async<Projectile*> SpawnChildProjectile(std::string projectileId, engine::Ref<Projectile> parentProjectile,
                                                  glm::vec3 startPosition, glm::vec3 targetPosition,
                                                  glm::quat startRotation);
  /// A projectile born of another: it takes all of the parent's attributes but its effects.
  engine::Async<Projectile*> SpawnChildProjectile(Contract contract, engine::Ref<Projectile> parentProjectile,
                                                  glm::vec3 startPosition, glm::vec3 targetPosition,
                                                  glm::quat startRotation);
  /// Hands a projectile back to its pool; null is ignored.
  void ReleaseProjectile(Projectile* instance);

 private:
  OrderedMap<std::string, Contract> _projectileContracts;
  AssetsManager* _assetsManager = nullptr;
};

}  // namespace game
