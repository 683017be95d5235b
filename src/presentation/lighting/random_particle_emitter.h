#pragma once
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Scenery that comes alive now and then: a burst of `emitCount` particles at random intervals of game time
/// between `minInterval` and `maxInterval` seconds (birds taking off, a puff of snow, falling leaves). The particle
/// system is kept stopped between bursts.
class RandomParticleEmitter final : public engine::Component {
  DESCRIBED(RandomParticleEmitter);

 public:
  double NextEmissionTime() const { return _nextEmissionTime; }

 private:
  void Start() override;
  void Tick() override;
  void Schedule();

  engine::Ref<engine::ParticleSystem> _particleSystem;  // this object's when unset
  float _minInterval = 5;                               // seconds of game time
  float _maxInterval = 40;                              // seconds of game time
  int _emitCount = 10;
  double _nextEmissionTime = 0;  // game time of the next burst
};

}  // namespace game
