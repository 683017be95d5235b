#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/atlas.h"
#include "engine/core/codec.h"

namespace engine {

class Fonts;

/// Where a block sits in its box, rows top to bottom.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// What happens to text that does not fit its box.
enum class TextOverflow {
  Overflow,  // drawn past the box
  Truncate,  // lines that do not fit are dropped
  Ellipsis,  // as Truncate, and the last line shown ends with an ellipsis
};

/// One character after the rich-text tags are applied. Sizes in canvas units.
struct StyledChar {
  char32_t codepoint = 0;
  glm::vec4 colour{1};
  float size = 0;
  bool bold = false;
  int index = 0;  // position among the characters of the text, tags not counted
};

/// Decodes UTF-8 and, when `rich`, applies the tags <b>, <color=#RRGGBB[AA]> or a colour name, <size=N> or N%,
/// <alpha=#AA> and their closings. A tag that is not understood stays as text; invalid UTF-8 becomes U+FFFD.
std::vector<StyledChar> ParseRichText(std::string_view text, glm::vec4 colour, float size, bool bold, bool rich);

struct TextSettings {
  int font = 0;
  float pixelScale = 1;  // screen pixels per canvas unit: glyphs are rasterised at size * pixelScale
  Alignment alignment = Alignment::UpperLeft;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  glm::vec2 box{0};  // canvas units; a huge value leaves the text unbounded
  float lineSpacing = 1;
};

struct PlacedGlyph {
  AtlasRegion region;
  glm::vec2 min{0};  // canvas units from the box's bottom-left corner
  glm::vec2 max{0};
  glm::vec4 colour{1};
  int character = 0;  // the StyledChar index it draws
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  glm::vec2 size{0};  // extent of the lines shown: the widest line and the sum of line heights
  int lineCount = 0;
  bool fits = true;  // nothing was dropped, cut or drawn outside the box
};

TextLayout LayoutText(Fonts& fonts, const std::vector<StyledChar>& chars, const TextSettings& settings);

template <>
struct EnumNames<Alignment> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<Alignment, const char*> kValues[] = {
      {Alignment::UpperLeft, "UpperLeft"},       {Alignment::UpperCenter, "UpperCenter"},
      {Alignment::UpperRight, "UpperRight"},     {Alignment::MiddleLeft, "MiddleLeft"},
      {Alignment::MiddleCenter, "MiddleCenter"}, {Alignment::MiddleRight, "MiddleRight"},
      {Alignment::LowerLeft, "LowerLeft"},       {Alignment::LowerCenter, "LowerCenter"},
      {Alignment::LowerRight, "LowerRight"},
  };
};
template <>
struct EnumNames<TextOverflow> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<TextOverflow, const char*> kValues[] = {
      {TextOverflow::Overflow, "Overflow"}, {TextOverflow::Truncate, "Truncate"}, {TextOverflow::Ellipsis, "Ellipsis"}};
};

/// Column 0..2 (left, centre, right) and row 0..2 (top, middle, bottom) of an alignment.
inline int AlignColumn(Alignment a) { return static_cast<int>(a) % 3; }
inline int AlignRow(Alignment a) { return static_cast<int>(a) / 3; }

}  // namespace engine
