/*
 * Ties a particle emitter to a scene object. Enabling joins the effects registry and may start
 * playback, each Tick steps the emitter with the object's current transform, and disabling leaves
 * the registry and drops the particles. Play, Stop, Clear and IsAlive act on this emitter alone or
 * walk the object's hierarchy.
 */
#include "engine/render/particle_system.h"

#include "engine/core/engine.h"
#include "engine/render/effects_registry.h"
#include "engine/scene/scene_object.h"

DESCRIBE(engine::ParticleSystem, engine::Component, FIELD(_emitter), FIELD(_material), FIELD(_playOnEnable));

namespace engine {

template <typename F>
void ParticleSystem::ForEachBelow(F&& f) const {
  // The cast lets the const IsAlive share this walk with the calls that change systems.
  const_cast<SceneObject&>(GetSceneObject()).Visit([&](SceneObject& o) {
    if (auto* system = o.GetComponent<ParticleSystem>()) f(*system);
  });
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    _emitter.Play();
    return;
  }
  ForEachBelow([](ParticleSystem& s) { s._emitter.Play(); });
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    _emitter.Stop();
    return;
  }
  ForEachBelow([](ParticleSystem& s) { s._emitter.Stop(); });
}

void ParticleSystem::Clear(bool withChildren) {
  if (!withChildren) {
    _emitter.Clear();
    return;
  }
  ForEachBelow([](ParticleSystem& s) { s._emitter.Clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return _emitter.IsAlive();
  bool alive = false;
  ForEachBelow([&](const ParticleSystem& s) { alive = alive || s._emitter.IsAlive(); });
  return alive;
}

void ParticleSystem::Emit(int count) { _emitter.Emit(count, GetTransform().LocalToWorld()); }

void ParticleSystem::Enable() {
  EffectsRegistry::Join(Engine::Current().Local<EffectsRegistry>().particles, this);
  _emitter.Reserve();
  if (_playOnEnable) _emitter.Play();
}

void ParticleSystem::Disable() {
  EffectsRegistry::Leave(Engine::Current().Local<EffectsRegistry>().particles, this);
  _emitter.Stop();
  // Stop alone would keep living particles, which would reappear on the next enable.
  _emitter.Clear();
}

void ParticleSystem::Tick() {
  // Gravity here is fixed; the emitter scales it by its own factor, so 0 means weightless.
  _emitter.Step(Engine::Current().time.DeltaTime(), GetTransform().LocalToWorld(), glm::vec3(0, -9.81f, 0));
}

}  // namespace engine
