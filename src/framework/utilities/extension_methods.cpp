#include "framework/utilities/extension_methods.h"

#include <cmath>
#include <limits>
#include <memory>
#include <regex>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "framework/utilities/layer_mask_extension.h"

namespace game::ExtensionMethods {
namespace {

const std::regex _removeSpace(R"(\s+)");

// A float to a 32-bit integer, saturating, so that infinities and NaN give a defined result.
int32_t ToInt32(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace

namespace {
/// The shared generator of these utilities, one per running engine, seeded from the engine's own randomness.
struct SharedGenerator {
  engine::RandomGenerator random{engine::Random::NewSeed()};
};
}  // namespace

engine::RandomGenerator& SharedRandom() { return engine::Engine::Current().Local<SharedGenerator>().random; }

std::string ReplaceSpace(std::string_view input, std::string_view replacement) {
  return std::regex_replace(std::string(input), _removeSpace, std::string(replacement));
}

void Shuffle(std::span<int> list) {
  if (list.size() < 2) return;  // nothing to draw; leaves the shared generator untouched
  ShuffleWith(list, SharedRandom());
}

std::vector<int> GenerateNumsArray(int count) {
  if (count < 0) throw std::length_error("Arithmetic operation resulted in a negative array size.");
  std::vector<int> nums(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) nums[static_cast<size_t>(i)] = i;
  return nums;
}

std::vector<int> GenerateShuffledNumsArray(int count) {
  std::vector<int> nums = GenerateNumsArray(count);
  Shuffle(std::span<int>(nums));
  return nums;
}

glm::vec3 GetRandomPointInBounds(const Bounds& bounds) {
  const glm::vec3 e = bounds.extents;
  const float x = engine::Random::Range(-e.x, e.x);
  const float y = engine::Random::Range(-e.y, e.y);
  const float z = engine::Random::Range(-e.z, e.z);
  return {x, y, z};
}

bool ContainsLayer(int layerMask, int layer) { return LayerMaskExtension::Contains(layerMask, layer); }

std::string FormatToPriceString(float value) {
  // Single precision throughout; the rounding of whole hundredths goes to the even neighbour on a tie.
  const float cents = std::nearbyint(value * 100.0f);
  const float rounded = cents / 100.0f;
  // fmt ignores the C locale, so the separator is always a dot.
  return fmt::format("{:.2f}", rounded);
}

std::string ShortenToK(float value) {
  if (!(value >= 1000.0f)) return fmt::format("{}", value);
  const int32_t k = ToInt32(std::floor(value / 1000.0f));
  // The hundreds and tens of the remainder, truncated: 1099 shows as 1.09k.
  const int32_t h = ToInt32(std::floor(std::fmod(value, 1000.0f) / 10.0f));
  if (h < 1) return fmt::format("{}k", k);
  if (h < 10) return fmt::format("{}.0{}k", k, h);
  return fmt::format("{}.{}k", k, h);
}

}  // namespace game::ExtensionMethods
