/*
 * Starts, restarts and ends particle effects together with those beneath them. World particle
 * systems are passed `true` to reach their children, while canvas particles are walked through the
 * scene objects by ForEachBelow. Both stop variants look only at the given effect's own IsPlaying
 * and do nothing when it is false, even if one further down still plays.
 */
#include "framework/utilities/particle_system_extension.h"

#include "engine/canvas/canvas_particles.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace game::ParticleSystemExtension {
namespace {

/// The canvas particles on the object and below it, as a world particle system's play reaches its children.
template <typename F>
void ForEachBelow(engine::CanvasParticles& particle, F&& f) {
  particle.GetSceneObject().Visit([&](engine::SceneObject& o) {
    if (auto* p = o.GetComponent<engine::CanvasParticles>()) f(*p);
  });
}

}  // namespace

void TryPlay(engine::ParticleSystem& particle) { particle.Play(true); }

void TryReload(engine::ParticleSystem& particle) {
  // Clearing has to come first, or it would also remove what the new play has emitted.
  particle.Clear(true);
  particle.Play(true);
}

void TryStop(engine::ParticleSystem& particle) {
  if (particle.IsPlaying()) particle.Stop(true);
}

void TryStopAndClear(engine::ParticleSystem& particle) {
  if (!particle.IsPlaying()) return;
  particle.Stop(true);
  particle.Clear(true);
}

void TryPlay(engine::CanvasParticles& particle) {
  ForEachBelow(particle, [](engine::CanvasParticles& p) { p.Play(); });
}

void TryReload(engine::CanvasParticles& particle) {
  ForEachBelow(particle, [](engine::CanvasParticles& p) {
    p.Clear();
    p.Play();
  });
}

void TryStop(engine::CanvasParticles& particle) {
  if (particle.IsPlaying()) ForEachBelow(particle, [](engine::CanvasParticles& p) { p.Stop(); });
}

void TryStopAndClear(engine::CanvasParticles& particle) {
  // Tested once before the walk, so stopping the first effect cannot cut the rest short.
  if (!particle.IsPlaying()) return;
  ForEachBelow(particle, [](engine::CanvasParticles& p) {
    p.Stop();
    p.Clear();
  });
}

}  // namespace game::ParticleSystemExtension
