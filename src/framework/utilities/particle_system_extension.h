#pragma once

namespace engine {
class CanvasParticles;
class ParticleSystem;
}  // namespace engine

namespace game::ParticleSystemExtension {

/// Plays the effect and the effects below it.
void TryPlay(engine::ParticleSystem& particle);
/// Removes what the effect and those below it show and plays them from the start.
void TryReload(engine::ParticleSystem& particle);
/// Only while the effect emits: ends emission here and below; living particles finish their lives.
void TryStop(engine::ParticleSystem& particle);
/// Only while the effect emits: ends emission here and below and removes every living particle.
void TryStopAndClear(engine::ParticleSystem& particle);

/// The same on a canvas's particles and those below them.
void TryPlay(engine::CanvasParticles& particle);
void TryReload(engine::CanvasParticles& particle);
void TryStop(engine::CanvasParticles& particle);
void TryStopAndClear(engine::CanvasParticles& particle);

}  // namespace game::ParticleSystemExtension
