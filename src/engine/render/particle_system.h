#pragma once
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component.h"

namespace engine {

/// A particle effect in the world, drawn as camera-facing quads (or streaks) with its material. All systems of
/// one material are drawn in one call. Plays when enabled if `_playOnEnable`; steps in scaled time each frame.
class ParticleSystem final : public Component {
  DESCRIBED(ParticleSystem);

 public:
  /// Starts the effect from the beginning, with the effects on the objects below it.
  void Play(bool withChildren = true);
  /// Ends emission (and the children's); what is alive fades out on its own.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  /// Emitting or with particles alive, here or below.
  bool IsAlive(bool withChildren = true) const;
  /// Emitting: played and not yet stopped or at the end of its cycle.
  bool IsPlaying() const { return _emitter.IsEmitting(); }
  /// Lets out `count` particles at once from where the system stands, playing or not.
  void Emit(int count);

  ParticleEmitter& Emitter() { return _emitter; }
  const ParticleEmitter& Emitter() const { return _emitter; }
  Material* GetMaterial() const { return _material.Get(); }
  void SetMaterial(Material* material) { _material = Ref<Material>(material); }
  float Duration() const { return _emitter.Duration(); }
  float PlaybackTime() const { return _emitter.PlaybackTime(); }

 private:
  void Enable() override;
  void Disable() override;
  void Tick() override;
  template <typename F>
  void ForEachBelow(F&& f) const;

  ParticleEmitter _emitter;
  Ref<Material> _material;
  bool _playOnEnable = true;
};

}  // namespace engine
