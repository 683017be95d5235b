#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/async.h"
#include "engine/scene/transform.h"
#include "units/combat/abstract_damage_provider.h"

namespace game {

/// The blast of an explosion: once, at the end of the frame it is enabled in (by when the factory has placed it), it
/// looks for everything within _radius by an overlap and hits each damage receiver found once, however many of its
/// body parts lie inside, pushing those parts away from the centre with the source's force. A blast stands still,
/// so a sweep along its flight would test nothing.
class ExplosionDamageProvider final : public AbstractDamageProvider {
  DESCRIBED(ExplosionDamageProvider);

 public:
  float Radius() const { return _radius; }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> Explode(engine::CancelToken token);
  void DamageArea(glm::vec3 centre);

  engine::Ref<engine::Transform> _transform;
  float _radius = 2;  // m
  int32_t _damagablesMask = -1;
  std::shared_ptr<engine::CancelSource> _cancellationSource;
};

}  // namespace game
