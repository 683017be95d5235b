#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/atlas.h"

namespace engine {

/// One glyph rasterised at one pixel size. Lengths in pixels; `bearing` is from the pen to the bitmap's top-left,
/// x right and y up.
struct GlyphInfo {
  AtlasRegion region;
  glm::vec2 bearing{0};
  float advance = 0;
};

/// Vertical measures of a font at one pixel size, in pixels; the descender is negative.
struct FontMetrics {
  float ascender = 0;
  float descender = 0;
  float lineHeight = 0;
};

/// The fonts that labels use, found by file name in the system's font folders ("LeagueSpartan-Bold" finds
/// LeagueSpartan-Bold.otf or .ttf). Glyphs missing from a font come from the fallback font. Glyphs are rasterised on
/// first use at the pixel size they are shown, into the canvas atlas.
class Fonts {
 public:
  static constexpr std::string_view kDefault = "LeagueSpartan-Bold";
  static constexpr std::string_view kFallback = "DejaVuSans";

  explicit Fonts(CanvasAtlas& atlas);
  ~Fonts();
  Fonts(const Fonts&) = delete;

  /// A font by id; the default font for an empty or unknown id (unknown ids are logged once).
  int Find(std::string_view id);
  FontMetrics Metrics(int font, int pixels);
  const GlyphInfo& Glyph(int font, char32_t codepoint, int pixels, bool bold);
  /// Extra advance between two characters, in pixels.
  float Kerning(int font, char32_t left, char32_t right, int pixels);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
