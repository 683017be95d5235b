/*
 * Draws pseudo-random numbers from four 32-bit words of state. Seed fills the words, NextUInt
 * steps them, and the integer, float and vector draws are built on NextUInt, so the order of calls
 * decides what each one gets. The shared generator belongs to the running engine.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/engine.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

RandomGenerator::RandomGenerator(uint64_t seed) { Seed(seed); }

void RandomGenerator::Seed(uint64_t seed) {
  // SplitMix advances the local copy of the seed, so the two turns give different 64-bit values,
  // each split over two words.
  for (int i = 0; i < 4; i += 2) {
    uint64_t v = SplitMix(seed);
    _s[i] = static_cast<uint32_t>(v);
    _s[i + 1] = static_cast<uint32_t>(v >> 32);
  }
}

uint32_t RandomGenerator::NextUInt() {
  const uint32_t result = Rotl(_s[1] * 5, 7) * 9;
  const uint32_t t = _s[1] << 9;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = Rotl(_s[3], 11);
  return result;
}

int RandomGenerator::Below(int n) {
  if (n <= 0) return 0;
  // The high half of the 64-bit product scales the draw to [0, n): with n = 6, a draw of
  // 0x80000000 gives 3.
  return static_cast<int>((static_cast<uint64_t>(NextUInt()) * static_cast<uint64_t>(n)) >> 32);
}

float RandomGenerator::Value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come up.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits because max - min can overflow an int, as with INT_MIN and INT_MAX.
  const int64_t span = static_cast<int64_t>(max) - min;
  return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

glm::vec3 RandomGenerator::InsideUnitSphere() {
  // Points of the cube outside the ball are thrown away, which keeps the density even but makes
  // the number of draws vary.
  for (;;) {
    glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 RandomGenerator::OnUnitSphere() {
  for (;;) {
    glm::vec3 p = InsideUnitSphere();
    const float len = std::sqrt(glm::dot(p, p));
    // A point very near the centre is drawn again, since dividing by a length near zero would
    // magnify rounding errors.
    if (len > 1e-4f) return p / len;
  }
}

glm::vec2 RandomGenerator::InsideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

RandomGenerator& Random::Shared() { return Engine::Current().random; }

uint64_t Random::NewSeed() {
  auto& r = Shared();
  return (static_cast<uint64_t>(r.NextUInt()) << 32) | r.NextUInt();
}

}  // namespace engine
