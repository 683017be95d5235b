/*
 * Gives a pooled projectile its release on disabling and, if asked for, a timed release that
 * starts on enabling.
 */
#include "match/projectiles/projectile.h"

#include "framework/assets/contracts.h"

namespace game {

void Projectile::Enable() {
  AttributableSceneObjectInstance::Enable();
  // Each flight gets its own source, since a cancelled one stays cancelled.
  _cancellationSource = std::make_shared<engine::CancelSource>();
  if (_autoRelease) ReleaseAfterDelay(_cancellationSource->Token());
}

void Projectile::Disable() {
  AttributableSceneObjectInstance::Disable();
  // Cancelled before the release, because the pending timer belongs to the flight ending here.
  if (_cancellationSource) _cancellationSource->Cancel();
  Release();
}

engine::Async<> Projectile::ReleaseAfterDelay(engine::CancelToken token) {
  co_await engine::Delay(_releaseTime, token);
  Release();
}

}  // namespace game

DESCRIBE(game::Projectile, game::AttributableSceneObjectInstance, EDITOR_FIELD(_autoRelease),
         EDITOR_FIELD(_releaseTime), NAMESPACE("Implementations.Projectiles"));
DESCRIBE_ASSET_CONTRACTS(Projectile, game::Projectile);
