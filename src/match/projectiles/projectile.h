#pragma once
#include <memory>

#include "engine/core/async.h"
#include "framework/attributes/attributable_instance.h"

namespace game {

/// A pooled shot, pellet, throwable or explosion. It carries the numbers of its launch as attributes; the movers,
/// collision detector, damage provider and death handlers on its template do the rest. It goes back to its pool
/// whenever it is disabled and, with _autoRelease, a fixed time after it is enabled.
class Projectile final : public AttributableSceneObjectInstance {
  DESCRIBED(Projectile);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> ReleaseAfterDelay(engine::CancelToken token);

  bool _autoRelease = false;
  float _releaseTime = 0;  // seconds of scaled time
  std::shared_ptr<engine::CancelSource> _cancellationSource;
};

}  // namespace game
