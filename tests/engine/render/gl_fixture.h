#pragma once
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "engine/device/graphics_context.h"

namespace engine::testing {

/// An offscreen GL context, or null when this machine cannot make one (the reason goes to stderr).
inline std::unique_ptr<GraphicsContext> TryContext() {
  try {
    return std::make_unique<GraphicsContext>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "no GL context: %s\n", e.what());
    return nullptr;
  }
}

struct Rgb {
  int r, g, b;
};

/// The colour of one pixel of RGBA rows `width` pixels wide.
inline Rgb At(const std::vector<uint8_t>& pixels, int width, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

}  // namespace engine::testing
