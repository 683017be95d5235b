#pragma once
#include <cstdint>

#include "engine/core/async.h"
#include "engine/physics/collision_listener.h"
#include "framework/utilities/stop_watch.h"
#include "units/combat/abstract_damage_provider.h"

namespace game {

/// Hits each damage receiver whose collider, on one of _damagablesMask's layers, starts touching its trigger.
class ColliderDamageProvider final : public AbstractDamageProvider, public engine::ICollisionListener {
  DESCRIBED(ColliderDamageProvider);

 public:
  void TriggerEnter(engine::Collider& other) override;

 private:
  int32_t _damagablesMask = 0;
};

/// Hits every receiver within _radius once, _delay seconds of game time after each enable.
class AutoDamageProvider final : public AbstractDamageProvider {
  DESCRIBED(AutoDamageProvider);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> ProvideAfterDelay();

  engine::Ref<engine::Transform> _transform;
  float _delay = 0;   // seconds
  float _radius = 0;  // world units
  int32_t _damagablesMask = 0;
  engine::CancelSource _cancellationSource;
};

/// Hits every receiver within _radius in the first frame after it is enabled, then once per the source's tick rate.
class TickDamageProvider final : public AbstractDamageProvider {
  DESCRIBED(TickDamageProvider);

 protected:
  void Enable() override;
  void Disable() override;
  void Tick() override;

 private:
  void ProvideToAll();

  engine::Ref<engine::Transform> _transform;
  float _radius = 0;  // world units
  int32_t _damagablesMask = 0;
  float _tickRate = 0;  // seconds, from the source
  StopWatch _stopWatch{0, true};
};

}  // namespace game
