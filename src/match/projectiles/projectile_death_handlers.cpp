/*
 * Two handlers watch the attributes added to a projectile and act when a death arrives under the
 * effects tag. One releases the projectile a frame later, the other launches an explosion where
 * its container stands.
 */
#include "match/projectiles/projectile_death_handlers.h"

#include "framework/factories/factories_manager.h"
#include "match/projectiles/projectiles_factory.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {
namespace {

// Both casts must succeed; a null tag or attribute simply fails its cast.
bool IsDeath(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
  return dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<DeathAttribute*>(attribute.get());
}

}  // namespace

void ProjectileDeathHandler::Awake() {
  AttributeHandler::Awake();
  // Null when the target is no Projectile, in which case ReleaseProjectile does nothing.
  _projectile = dynamic_cast<Projectile*>(&Target());
}

void ProjectileDeathHandler::Disable() {
  AttributeHandler::Disable();
  Target().RemoveAttribute<EffectsTag, DeathAttribute>();
}

void ProjectileDeathHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (IsDeath(tag, attribute)) ReleaseProjectile();
}

engine::Async<> ProjectileDeathHandler::ReleaseProjectile() {
  // The wait keeps the projectile out of the pool while other handlers of the same death run, such
  // as the explosion spawn.
  co_await engine::NextFrame();
  // Looked up again after the wait, as the projectile may be gone by then.
  if (Projectile* projectile = _projectile.Get()) projectile->Release();
}

void ProjectileExplousionSpawnHandler::Construct(FactoriesManager& factoriesManager) {
  _projectilesFactory = factoriesManager.GetFactory<ProjectilesFactory>();
}

void ProjectileExplousionSpawnHandler::Enable() {
  AttributeHandler::Enable();
  _projectile = dynamic_cast<Projectile*>(&Target());
}

void ProjectileExplousionSpawnHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag,
                                                             std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  // The position is passed by value, so moving the projectile afterwards does not shift the
  // explosion.
  if (IsDeath(tag, attribute)) SpawnExplosion(_projectileContainer->Position());
}

engine::Async<> ProjectileExplousionSpawnHandler::SpawnExplosion(glm::vec3 position) {
  // Start and end are the same point and the rotation is the identity, as an explosion does not
  // travel.
  co_await _projectilesFactory->SpawnChildProjectile(_projectileContract, _projectile, position, position,
                                                     glm::quat(1, 0, 0, 0));
}

}  // namespace game

DESCRIBE(game::ProjectileDeathHandler, game::AttributeHandler, NAMESPACE("Implementations.Projectiles"));
DESCRIBE(game::ProjectileExplousionSpawnHandler, game::AttributeHandler, EDITOR_FIELD(_projectileContainer),
         EDITOR_FIELD(_projectileContract), INJECT(Construct), NAMESPACE("Implementations.Projectiles"));
