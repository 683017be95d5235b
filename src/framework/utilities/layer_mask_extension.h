#pragma once
#include <cstdint>

namespace game::LayerMaskExtension {

/// True when `mask` has the bit of `layer` set; layers wrap modulo 32 as a shift of a 32-bit mask does.
inline bool Contains(int32_t mask, int layer) {
  const auto m = static_cast<uint32_t>(mask);
  const uint32_t bit = 1u << (static_cast<uint32_t>(layer) & 31u);
  return (m | bit) == m;
}

}  // namespace game::LayerMaskExtension
