/*
 * Emits bursts at random times: Start finds and stops the particle system and draws the first
 * time, then Tick emits once that time has come and draws the next.
 */
#include "presentation/lighting/random_particle_emitter.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/utilities/particle_system_extension.h"

DESCRIBE(game::RandomParticleEmitter, engine::Component, EDITOR_FIELD(_particleSystem), EDITOR_FIELD(_minInterval),
         EDITOR_FIELD(_maxInterval), EDITOR_FIELD(_emitCount), FIELD(_nextEmissionTime));

namespace game {

void RandomParticleEmitter::Start() {
  if (!_particleSystem) _particleSystem = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
  engine::ParticleSystem* system = _particleSystem.Get();
  if (!system) {
    engine::Log::Error("ParticleSystem not assigned and not found on this SceneObject!");
    // Without a system there is nothing to emit, so the component switches itself off after one
    // error.
    SetEnabled(false);
    return;
  }
  ParticleSystemExtension::TryStop(*system);
  Schedule();
}

void RandomParticleEmitter::Tick() {
  engine::ParticleSystem* system = _particleSystem.Get();
  if (!system || engine::Engine::Current().time.Now() < _nextEmissionTime) return;
  system->Emit(_emitCount);
  Schedule();
}

void RandomParticleEmitter::Schedule() {
  // Counted from now, not from the time that was due, so a long frame brings one burst and no
  // backlog. At 100 seconds, limits of 5 and 40 give 105 to 140.
  _nextEmissionTime =
      engine::Engine::Current().time.Now() + engine::Engine::Current().random.Range(_minInterval, _maxInterval);
}

}  // namespace game
