/*
 * Turns a contract or a projectile id into a placed and filled projectile, and fills pools ahead
 * of time. The id overloads only look up the contract and pass on to the contract overloads, which
 * obtain the object, set its transform, let ProjectilesBuilder write the attributes and then wait
 * for the next frame. Placing comes before filling, since the builder takes the start point from
 * the transform. Construct must have supplied the assets manager before any contract is used.
 */
#include "match/projectiles/projectiles_factory.h"

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/assets_manager.h"
#include "match/projectiles/projectile_collision_detector.h"
#include "match/projectiles/projectiles_builder.h"

namespace game {
namespace {

/// The factories hand out their results at the start of the next frame.
engine::NextFrameWait StartOfNextFrame() { return engine::NextFrameWait({}, engine::WaitPhase::StartOfFrame); }

}  // namespace

// Asks for all the projectiles before releasing any. Releasing each one at once could hand the
// same object out again, so an amount of 3 would warm one projectile instead of three.
engine::Async<> ProjectilesFactory::PreloadProjectiles(Contract contract, int32_t amount) {
  _assetsManager->EnqueueContract(contract);
  std::vector<engine::Async<Projectile*>> tasks;
  // A negative amount would turn into a huge size_t; clamped to 0 it reserves nothing, and the
  // loop below does not run.
  tasks.reserve(static_cast<size_t>(std::max(amount, 0)));
  for (int32_t i = 0; i < amount; ++i) tasks.push_back(_assetsManager->GetAsset<Projectile>(contract));
  std::vector<engine::Ref<Projectile>> obtained;
  obtained.reserve(tasks.size());
  for (auto& task : tasks) obtained.emplace_back(co_await task);
  // Goes from the last obtained to the first, passing over any projectile that no longer exists
  // after the awaits.
  for (auto it = obtained.rbegin(); it != obtained.rend(); ++it)
    if (Projectile* projectile = it->Get()) projectile->Release();
}

namespace {

/// The collision group of the body that holds `device` (a fighter's limbs share one), or 0 when no body holds it.
int HolderGroup(IAttributable* device) {
  // Null and devices that are not components skip the loop and give 0. Otherwise the search climbs
  // from the device's own object towards the root, and the nearest body with a non-zero group
  // wins; a body in group 0 does not stop it.
  const auto* component = dynamic_cast<engine::Component*>(device);
  for (const engine::SceneObject* o = component ? &component->GetSceneObject() : nullptr; o; o = o->Parent())
    if (const auto* body = o->GetComponent<engine::Rigidbody>(); body && body->CollisionGroup() != 0)
      return body->CollisionGroup();
  return 0;
}

}  // namespace

engine::Async<Projectile*> ProjectilesFactory::SpawnProjectile(std::string projectileId,
                                                               engine::Ref<IAttributable> deviceAttributable,
                                                               glm::vec3 startPosition, glm::vec3 targetPosition,
                                                               glm::quat startRotation) {
  const Contract* contract = _projectileContracts.Find(projectileId);
  if (!contract) co_return nullptr;
  co_return co_await SpawnProjectile(*contract, deviceAttributable, startPosition, targetPosition, startRotation, 1.0f);
}

// The parameters are taken by value or as a Ref because the coroutine outlives the call: a plain
// reference could dangle once the first await suspends it.
engine::Async<Projectile*> ProjectilesFactory::SpawnProjectile(Contract contract,
                                                               engine::Ref<IAttributable> deviceAttributable,
                                                               glm::vec3 startPosition, glm::vec3 targetPosition,
                                                               glm::quat startRotation, float speedMultiplier) {
  _assetsManager->EnqueueContract(contract);
  const engine::Ref<Projectile> projectile(co_await _assetsManager->GetAsset<Projectile>(contract));
  if (!projectile.Get()) co_return nullptr;
  // Nothing is awaited between obtaining the projectile and writing its last value, because its
  // mover starts on the first update after it is enabled and must find the launch values by then.
  projectile->GetTransform().SetPosition(startPosition);
  // Resolved only after the load, during which the device may have gone. A null device still gives
  // the projectile a start, end and direction, but no combat values or device speed.
  IAttributable* device = deviceAttributable.Get();
  ProjectilesBuilder::SetupCombatValues(projectile.Get(), device);
  ProjectilesBuilder::SetupCharacteristicsValues(projectile.Get(), device);
  ProjectilesBuilder::SetupMovementValues(projectile.Get(), device, targetPosition, speedMultiplier);
  if (auto* detector = projectile->GetComponent<ProjectileCollisionDetector>()) detector->PassOver(HolderGroup(device));
  projectile->GetTransform().SetRotation(startRotation);
  co_await StartOfNextFrame();
  co_return projectile.Get();
}

engine::Async<Projectile*> ProjectilesFactory::SpawnChildProjectile(std::string projectileId,
                                                                    engine::Ref<Projectile> parentProjectile,
                                                                    glm::vec3 startPosition, glm::vec3 targetPosition,
                                                                    glm::quat startRotation) {
  const Contract* contract = _projectileContracts.Find(projectileId);
  if (!contract) co_return nullptr;
  co_return co_await SpawnChildProjectile(*contract, parentProjectile, startPosition, targetPosition, startRotation);
}

engine::Async<Projectile*> ProjectilesFactory::SpawnChildProjectile(Contract contract,
                                                                    engine::Ref<Projectile> parentProjectile,
                                                                    glm::vec3 startPosition, glm::vec3 targetPosition,
                                                                    glm::quat startRotation) {
  _assetsManager->EnqueueContract(contract);
  const engine::Ref<Projectile> projectile(co_await _assetsManager->GetAsset<Projectile>(contract));
  if (!projectile.Get()) co_return nullptr;
  projectile->GetTransform().SetPosition(startPosition);
  projectile->GetTransform().SetRotation(startRotation);
  // Has to precede the movement values: it also brings over the parent's start, end and direction,
  // which the next call replaces. The speed is not replaced, so a child of a parent flying at 15
  // takes over 15.
  ProjectilesBuilder::SetupCharacteristics(projectile.Get(), parentProjectile.Get());
  ProjectilesBuilder::SetupMovementValues(projectile.Get(), targetPosition);
  co_await StartOfNextFrame();
  co_return projectile.Get();
}

void ProjectilesFactory::ReleaseProjectile(Projectile* instance) {
  if (instance) instance->Release();
}

}  // namespace game

DESCRIBE(game::ProjectilesFactory, game::AbstractFactoryConfig, EDITOR_FIELD(_projectileContracts), INJECT(Construct),
         NAMESPACE("Implementations.Projectiles"));
