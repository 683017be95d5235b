#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// Pixels on the CPU: RGBA8, rows bottom-up is not assumed; row 0 is the top row. `version` grows with every change,
/// so a renderer uploads a texture again only when it differs from the copy it holds.
struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes
  uint64_t version = 0;

  uint8_t* At(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
  const uint8_t* At(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

}  // namespace engine
