#pragma once
#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/describe.h"

namespace engine {

/// A number of particles let out at once, `time` seconds into each cycle.
struct ParticleBurst : public Described {
  DESCRIBED(ParticleBurst);

 public:
  float time = 0;  // seconds
  int count = 10;
};

/// One particle's state; positions in the world, or in the emitter's space for a local system.
struct Particle {
  glm::vec3 position{0};
  glm::vec3 velocity{0};
  float age = 0;       // seconds
  float lifetime = 1;  // seconds
  float size = 1;      // metres (canvas units on a canvas)
  float tint = 0;      // 0..1, where between the two start colours
};

/// What a particle effect emits and how its particles move and look over their lives. Shared by the world's
/// particle systems and the canvas's, so that both behave the same; it holds no engine object.
class ParticleEmitter : public Described {
  DESCRIBED(ParticleEmitter);

 public:
  /// Makes room for `_maxParticles`. The systems do it when enabled, so that a later burst or play of a system
  /// never allocates in a frame where nothing else starts.
  void Reserve() { _particles.reserve(static_cast<size_t>(std::max(_maxParticles, 0))); }
  /// Starts a cycle from its beginning: emission, bursts and the playback clock.
  void Play();
  /// Ends emission; living particles finish their lives.
  void Stop() { _emitting = false; }
  /// Removes every particle at once.
  void Clear() { _particles.clear(); }
  /// Advances `dt` seconds; `emitter` is the emitter's placement, used for new particles and, in local space, for
  /// none (particles stay in its space). `gravity` is the world's, in the emitter's units per second squared.
  void Step(float dt, const glm::mat4& emitter, glm::vec3 gravity);
  /// Lets out `count` particles at once from the emitter's placement, emitting or not, up to `_maxParticles`.
  void Emit(int count, const glm::mat4& emitter);

  bool IsEmitting() const { return _emitting; }
  /// Emitting, or particles still alive: what a caller awaiting the end of the effect waits on.
  bool IsAlive() const { return _emitting || !_particles.empty(); }
  /// Seconds into the current cycle, and the length of one cycle.
  float PlaybackTime() const { return _time; }
  float Duration() const { return _duration; }
  bool WorldSpace() const { return _worldSpace; }
  float Stretch() const { return _stretch; }
  const std::vector<Particle>& Particles() const { return _particles; }
  /// A particle's colour and size now.
  glm::vec4 ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  float _duration = 1;  // seconds of one cycle
  bool _looping = false;
  float _rate = 0;  // particles per second while emitting
  std::vector<ParticleBurst> _bursts;
  glm::vec2 _lifetime{0.5f, 1};  // seconds, least and most
  glm::vec2 _speed{1, 2};        // per second, least and most
  glm::vec2 _size{0.1f, 0.2f};   // least and most
  /// Size over life, as factors of the start size at birth, halfway and death.
  glm::vec3 _sizeOverLife{1, 1, 1};
  /// Each particle takes a colour between these two at birth and blends to `_endColor` (times its own) by death.
  glm::vec4 _startColor{1, 1, 1, 1};
  glm::vec4 _startColor2{1, 1, 1, 1};
  glm::vec4 _endColor{1, 1, 1, 0};
  float _gravity = 0;          // factor of the world's gravity
  float _drag = 0;             // share of speed lost per second
  float _spread = 180;         // degrees from the emitter's forward (+Z); 180 is every way
  float _radius = 0;           // particles are born within this distance of the emitter
  bool _worldSpace = true;     // particles stay where they were born as the emitter moves
  int _maxParticles = 64;      // the most alive at once; set once, so emitting never allocates
  float _stretch = 0;          // seconds of travel drawn as a streak along the velocity; 0 draws round
  float _inheritVelocity = 0;  // share of the emitter's own velocity given to new particles

 private:
  std::vector<Particle> _particles;
  bool _emitting = false;
  float _time = 0;
  size_t _nextBurst = 0;
  glm::vec3 _lastOrigin{0};
  glm::vec3 _emitterVelocity{0};
  bool _hasOrigin = false;
};

}  // namespace engine
