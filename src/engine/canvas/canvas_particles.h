#pragma once
#include "engine/canvas/graphic.h"
#include "engine/render/particle_emitter.h"

namespace engine {

/// Particles on a canvas, for confetti and bursts on screens: the same emitter as the world's particle systems, in
/// the rect's own units (canvas units, y up) from its centre, the spread's cone about the canvas's up, drawn as
/// spinning flakes of its colour times each particle's. Steps in unscaled time, so that it runs while the game is
/// paused or slowed. Catches no pointers.
class CanvasParticles final : public Graphic {
  DESCRIBED(CanvasParticles);

 public:
  CanvasParticles() { _raycastTarget = false; }
  void Play() { _emitter.Play(); }
  void Stop() { _emitter.Stop(); }
  void Clear() { _emitter.Clear(); }
  bool IsAlive() const { return _emitter.IsAlive(); }
  bool IsPlaying() const { return _emitter.IsEmitting(); }
  ParticleEmitter& Emitter() { return _emitter; }

  void Populate(DrawContext& context) override;
  bool HitTest(glm::vec2) const override { return false; }

 private:
  void Enable() override;
  void Disable() override;
  void Tick() override;

  ParticleEmitter _emitter;
  bool _playOnEnable = true;
  float _gravity = 1200;  // canvas units per second squared, times the emitter's gravity factor
  float _spin = 540;      // degrees per second at most, each flake its own share either way
  float _aspect = 0.6f;   // height of a flake over its width
};

}  // namespace engine
