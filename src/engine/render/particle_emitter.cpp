/*
 * Simulates one effect's particles on the CPU. Play rewinds the cycle clock and burst index; each
 * Step then ages and moves the living particles, and while emitting passes due bursts and the
 * steady rate to Emit, which appends new ones. Velocity, position and age are stored per particle,
 * while ColorOf and SizeOf work out the look from age on request.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"

DESCRIBE(engine::ParticleBurst, engine::Described, FIELD(time), FIELD(count));
DESCRIBE(engine::ParticleEmitter, engine::Described, FIELD(_duration), FIELD(_looping), FIELD(_rate), FIELD(_bursts),
         FIELD(_lifetime), FIELD(_speed), FIELD(_size), FIELD(_sizeOverLife), FIELD(_startColor), FIELD(_startColor2),
         FIELD(_endColor), FIELD(_gravity), FIELD(_drag), FIELD(_spread), FIELD(_radius), FIELD(_worldSpace),
         FIELD(_maxParticles), FIELD(_stretch), FIELD(_inheritVelocity));

namespace engine {

void ParticleEmitter::Play() {
  _emitting = true;
  _time = 0;
  _nextBurst = 0;
  // Forgets the last origin, so a move made between plays does not count as emitter velocity.
  _hasOrigin = false;
  Reserve();
}

void ParticleEmitter::Step(float dt, const glm::mat4& emitter, glm::vec3 gravity) {
  const glm::vec3 origin(emitter[3]);
  _emitterVelocity = _hasOrigin && dt > 0 ? (origin - _lastOrigin) / dt : glm::vec3(0);
  _lastOrigin = origin;
  _hasOrigin = true;
  // Living particles first, so that those born this step start where they are born.
  const glm::vec3 pull = gravity * _gravity * dt;
  // Drag of 2 over 0.1 s keeps 0.8 of the velocity; the floor at 0 stops a long step from
  // reversing it.
  const float keep = std::max(0.0f, 1.0f - _drag * dt);
  for (size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and `i` stays put, so the moved one is stepped next.
      // Removal is cheap but does not keep the order.
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    p.velocity = (p.velocity + pull) * keep;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!_emitting) return;
  const float end = _time + dt;
  // The index only moves forward, so bursts must be listed by rising time; one timed after
  // `_duration` holds back those behind it.
  while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= std::min(end, _duration))
    Emit(_bursts[_nextBurst++].count, emitter);
  // Counted from the cycle's start, so that steps of any length give the same number.
  auto emittedBy = [&](float t) { return static_cast<int>(std::floor(_rate * t + 1e-4f)); };
  // At 10 a second, steps of 0.25 s emit 2, then 5 - 2 = 3.
  Emit(emittedBy(std::min(end, _duration)) - emittedBy(_time), emitter);
  _time = end;
  if (_time < _duration) return;
  // A zero duration ends here even when looping, since fmod by zero gives NaN.
  if (_looping && _duration > 0) {
    _time = std::fmod(_time, _duration);
    _nextBurst = 0;
  } else {
    _time = _duration;
    _emitting = false;
  }
}

void ParticleEmitter::Emit(int count, const glm::mat4& emitter) {
  Reserve();
  auto& random = Engine::Current().random;
  const float cosSpread = std::cos(glm::radians(std::clamp(_spread, 0.0f, 180.0f)));
  // Particles beyond the cap are dropped, not queued.
  for (int n = 0; n < count && static_cast<int>(_particles.size()) < _maxParticles; ++n) {
    // A direction within the cone about +Z, evenly over its cap.
    const float z = random.Range(cosSpread, 1.0f);
    const float phi = random.Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    glm::vec3 direction(r * std::cos(phi), r * std::sin(phi), z);
    glm::vec3 position = random.InsideUnitSphere() * _radius;
    Particle p;
    p.lifetime = random.Range(_lifetime.x, _lifetime.y);
    p.size = random.Range(_size.x, _size.y);
    p.tint = random.Value();
    const float speed = random.Range(_speed.x, _speed.y);
    if (_worldSpace) {
      position = glm::vec3(emitter * glm::vec4(position, 1));
      // A w of 0 leaves out translation, and normalizing removes the emitter's scale from the
      // speed.
      direction = glm::normalize(glm::vec3(emitter * glm::vec4(direction, 0)));
      p.velocity = direction * speed + _emitterVelocity * _inheritVelocity;
    } else {
      p.velocity = direction * speed;
    }
    p.position = position;
    _particles.push_back(p);
  }
}

glm::vec4 ParticleEmitter::ColorOf(const Particle& p) const {
  const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  const glm::vec4 start = glm::mix(_startColor, _startColor2, p.tint);
  return glm::mix(start, start * _endColor, t);
}

float ParticleEmitter::SizeOf(const Particle& p) const {
  const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  // Two linear halves: t = 0.25 is midway from x to y, t = 0.75 midway from y to z.
  const float factor = t < 0.5f ? glm::mix(_sizeOverLife.x, _sizeOverLife.y, t * 2)
                                : glm::mix(_sizeOverLife.y, _sizeOverLife.z, t * 2 - 1);
  return p.size * factor;
}

}  // namespace engine
