#pragma once
#include <string>

#include "engine/core/codec.h"

namespace engine {

/// A linear colour: red, green, blue and alpha, each from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  bool operator==(const Color&) const = default;
};

/// Content writes a colour as "#RRGGBB" or "#RRGGBBAA" (alpha 1 when left out), or as [r, g, b, a]; files hold the
/// array form.
template <>
struct Codec<Color> {
  static void Read(const Json& j, Color& c, ReadContext& ctx);
  static Json Write(const Color& c, WriteContext& ctx);
  static std::string Name() { return "Color"; }
};

}  // namespace engine
