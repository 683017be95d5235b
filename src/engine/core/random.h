#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

/// A small, fast pseudo-random generator (xoshiro128**). Values are the same for the same seed on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0x5eed);
  void Seed(uint64_t seed);
  uint32_t NextUInt();
  /// Uniform integer in [0, n); 0 when n <= 0.
  int Below(int n);
  /// Uniform float in [0, 1], both ends included.
  float Value();
  /// Uniform float in [min, max], both ends included.
  float Range(float min, float max);
  /// Uniform integer in [min, max); min when max <= min.
  int Range(int min, int max);
  glm::vec3 InsideUnitSphere();
  glm::vec3 OnUnitSphere();
  glm::vec2 InsideUnitCircle();

 private:
  uint32_t _s[4];
};

/// The engine's shared random source. Seeded by the running engine, so a seed and a script give the same run.
class Random {
 public:
  static RandomGenerator& Shared();
  static float Value() { return Shared().Value(); }
  static float Range(float min, float max) { return Shared().Range(min, max); }
  static int Range(int min, int max) { return Shared().Range(min, max); }
  static glm::vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
  static glm::vec3 OnUnitSphere() { return Shared().OnUnitSphere(); }
  static glm::vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
  /// A seed for a new generator, drawn from the shared one.
  static uint64_t NewSeed();
};

}  // namespace engine
