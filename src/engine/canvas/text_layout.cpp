/*
 * Turns a string into positioned glyphs in two steps. ParseRichText decodes UTF-8 and resolves
 * tags into a flat list of styled characters, using RichState for the styles in force. LayoutText
 * breaks that list into lines, drops or shortens what does not fit, then walks the lines from the
 * top down and emits glyphs with y pointing up. Glyphs are measured at whole pixel sizes and
 * divided by the pixel scale, which brings the results back to canvas units.
 */
#include "engine/canvas/text_layout.h"

#include <charconv>

#include "engine/canvas/fonts.h"

namespace engine {
namespace {

constexpr char32_t kEllipsis = 0x2026;

/// Decodes one UTF-8 sequence at `i`, advancing it; malformed input yields U+FFFD and skips one byte.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  // The lead byte tells how many bytes follow. For E2 82 AC two follow, the mask 0x0F leaves 2,
  // and the loop shifts in 02 and 2C to give U+20AC. A stray continuation byte gives -1.
  const int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? b0 : (b0 & (0x3F >> extra));
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return cp;
}

bool ParseHex(std::string_view hex, glm::vec4& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t k = 0; k < hex.size() / 2; ++k) {
    auto r = std::from_chars(hex.data() + 2 * k, hex.data() + 2 * k + 2, v[k], 16);
    // from_chars stops at a bad digit and still succeeds if a good one came before it, so 1G is
    // caught by the pointer check. Six digits leave the alpha at 255.
    if (r.ec != std::errc() || r.ptr != hex.data() + 2 * k + 2) return false;
  }
  out = glm::vec4(v[0], v[1], v[2], v[3]) / 255.0f;
  return true;
}

bool ParseColour(std::string_view value, glm::vec4& out) {
  if (!value.empty() && value[0] == '#') return ParseHex(value.substr(1), out);
  static constexpr std::pair<std::string_view, glm::vec4> kNames[] = {
      {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},
      {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}},
  };
  for (const auto& [name, c] : kNames)
    if (name == value) {
      out = c;
      return true;
    }
  return false;
}

// The styles in force while parsing. ParseRichText pushes the label's own colour and size first,
// and closing tags never pop these, so back() is valid. The alpha is a single value that lasts
// until the next alpha tag.
struct RichState {
  std::vector<glm::vec4> colours;
  std::vector<float> sizes;
  int bold = 0;
  float alpha = 1;

  /// Applies one tag body (between the brackets); false when it is not a tag that the labels know.
  bool Apply(std::string_view tag, float baseSize) {
    if (tag == "b") return ++bold, true;
    if (tag == "/b") return bold = std::max(0, bold - 1), true;
    if (tag == "/color") {
      if (colours.size() > 1) colours.pop_back();
      return true;
    }
    if (tag == "/size") {
      if (sizes.size() > 1) sizes.pop_back();
      return true;
    }
    const auto eq = tag.find('=');
    if (eq == std::string_view::npos) return false;
    const auto name = tag.substr(0, eq);
    auto value = tag.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (name == "color") {
      glm::vec4 c;
      if (!ParseColour(value, c)) return false;
      colours.push_back(c);
      return true;
    }
    if (name == "alpha") {
      if (value.size() != 3 || value[0] != '#') return false;
      unsigned a = 0;
      auto r = std::from_chars(value.data() + 1, value.data() + 3, a, 16);
      if (r.ec != std::errc() || r.ptr != value.data() + 3) return false;
      alpha = a / 255.0f;
      return true;
    }
    if (name == "size") {
      const bool percent = !value.empty() && value.back() == '%';
      if (percent) value.remove_suffix(1);
      float n = 0;
      auto r = std::from_chars(value.data(), value.data() + value.size(), n);
      if (r.ec != std::errc() || r.ptr != value.data() + value.size() || n <= 0) return false;
      // A percentage is taken of the label's size, not of the enclosing tag's: with a label of 20,
      // 150% inside 50% gives 30, not 15.
      sizes.push_back(percent ? baseSize * n / 100 : n);
      return true;
    }
    return false;
  }
};

// One line while it is being built: advances runs parallel to chars, and width has to stay the sum
// of advances.
struct Line {
  std::vector<StyledChar> chars;
  std::vector<float> advances;  // canvas units, kerning included
  float width = 0;
};

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, glm::vec4 colour, float size, bool bold, bool rich) {
  std::vector<StyledChar> out;
  RichState st;
  st.colours.push_back(colour);
  st.sizes.push_back(size);
  st.bold = bold ? 1 : 0;
  size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      const auto close = text.find('>', i);
      if (close != std::string_view::npos && st.Apply(text.substr(i + 1, close - i - 1), size)) {
        i = close + 1;
        continue;
      }
    }
    const char32_t cp = DecodeUtf8(text, i);
    glm::vec4 c = st.colours.back();
    c.w *= st.alpha;
    if (st.colours.size() > 1) c.w *= colour.w;  // a tag's colour still fades with the label
    out.push_back({cp, c, st.sizes.back(), st.bold > 0, static_cast<int>(out.size())});
  }
  return out;
}

TextLayout LayoutText(Fonts& fonts, const std::vector<StyledChar>& chars, const TextSettings& s) {
  const float scale = std::max(s.pixelScale, 1e-4f);
  auto pixels = [&](float size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
  auto advance = [&](const StyledChar& c) {
    return fonts.Glyph(s.font, c.codepoint, pixels(c.size), c.bold).advance / scale;
  };
  TextLayout out;

  // Break into lines: at newlines, and when wrapping at the last space that keeps the line inside the box.
  std::vector<Line> lines(1);
  for (size_t i = 0; i < chars.size(); ++i) {
    const StyledChar& c = chars[i];
    if (c.codepoint == '\n') {
      lines.emplace_back();
      continue;
    }
    Line* line = &lines.back();
    float adv = advance(c);
    if (!line->chars.empty()) {
      adv += fonts.Kerning(s.font, line->chars.back().codepoint, c.codepoint, pixels(c.size)) / scale;
    }
    // A space never starts a wrap, so spaces may hang past the edge, and a character alone on its
    // line stays there however wide it is.
    if (s.wrap && c.codepoint != ' ' && !line->chars.empty() && line->width + adv > s.box.x + 1e-3f) {
      // This ends as the index just after the last space, or 0. With advances of 10 and a box of
      // 45, the second b of "aa bb" would reach 50: space is 3, the first b moves down, and the
      // line keeps "aa" at width 20. Without a space the line is left whole and the new character
      // starts the next one.
      size_t space = line->chars.size();
      while (space > 0 && line->chars[space - 1].codepoint != ' ') --space;
      Line next;
      if (space > 0) {
        // Move the word after the last space to the next line, dropping the space.
        for (size_t k = space; k < line->chars.size(); ++k) {
          next.chars.push_back(line->chars[k]);
          // The word's first character no longer has a left neighbour, so its kerning is left out.
          next.advances.push_back(k == space ? advance(line->chars[k]) : line->advances[k]);
        }
        line->chars.resize(space - 1);
        line->advances.resize(space - 1);
      }
      line->width = 0;
      for (float a : line->advances) line->width += a;
      for (float a : next.advances) next.width += a;
      lines.push_back(std::move(next));
      // push_back may move the lines in memory, so the pointer is taken again.
      line = &lines.back();
      adv =
          advance(c) + (line->chars.empty()
                            ? 0
                            : fonts.Kerning(s.font, line->chars.back().codepoint, c.codepoint, pixels(c.size)) / scale);
    }
    line->chars.push_back(c);
    line->advances.push_back(adv);
    line->width += adv;
  }

  // Line heights come from the largest size on each line (an empty line uses the first character's size).
  const float fallbackSize = chars.empty() ? 1 : chars.front().size;
  auto lineMetrics = [&](const Line& l) {
    float big = fallbackSize;
    for (const auto& c : l.chars) big = std::max(big, c.size);
    FontMetrics m = fonts.Metrics(s.font, pixels(big));
    return std::pair{m.ascender / scale, m.lineHeight * s.lineSpacing / scale};
  };

  auto fitEllipsis = [&](Line& l) {
    StyledChar e = l.chars.empty() ? StyledChar{kEllipsis, glm::vec4(1), fallbackSize, false} : l.chars.back();
    e.codepoint = kEllipsis;
    const float ew = advance(e);
    // With a box of 50, a line of 48 and an ellipsis of 8, dropping a last character of 10 leaves
    // 38 + 8. Trailing spaces go too, and the ellipsis may end up alone.
    while (!l.chars.empty() && (l.width + ew > s.box.x || l.chars.back().codepoint == ' ')) {
      l.width -= l.advances.back();
      l.chars.pop_back();
      l.advances.pop_back();
    }
    l.chars.push_back(e);
    l.advances.push_back(ew);
    l.width += ew;
  };

  float total = 0;
  size_t shown = 0;
  for (; shown < lines.size(); ++shown) {
    const float h = lineMetrics(lines[shown]).second;
    // The first line is kept even when it is taller than the box. With a box 50 high and lines of
    // 20, the third would reach 60, so two are shown.
    if (s.overflow != TextOverflow::Overflow && shown > 0 && total + h > s.box.y + 1e-3f) break;
    total += h;
  }
  if (shown < lines.size()) {
    out.fits = false;
    lines.resize(shown);
    if (s.overflow == TextOverflow::Ellipsis && !lines.empty()) fitEllipsis(lines.back());
  }
  for (auto& l : lines) {
    if (l.width > s.box.x + 1e-3f) {
      out.fits = false;
      if (!s.wrap && s.overflow == TextOverflow::Ellipsis) fitEllipsis(l);
    }
  }
  if (total > s.box.y + 1e-3f) out.fits = false;

  const int col = AlignColumn(s.alignment), row = AlignRow(s.alignment);
  // For a box 100 high and a total of 40, the first line's top is at 100, 70 or 40 above the box's
  // bottom.
  float top = row == 0 ? s.box.y : row == 1 ? (s.box.y + total) * 0.5f : total;
  float widest = 0;
  for (const auto& l : lines) {
    const auto [ascender, height] = lineMetrics(l);
    widest = std::max(widest, l.width);
    float x = col == 0 ? 0 : col == 1 ? (s.box.x - l.width) * 0.5f : s.box.x - l.width;
    const float baseline = top - ascender;
    for (size_t k = 0; k < l.chars.size(); ++k) {
      const StyledChar& c = l.chars[k];
      // The stored advance includes kerning, so the plain advance is subtracted to get it back. It
      // has to shift the pen before the glyph is placed; the rest is added after.
      const float kern = k == 0 ? 0 : l.advances[k] - advance(c);
      x += kern;
      const GlyphInfo& g = fonts.Glyph(s.font, c.codepoint, pixels(c.size), c.bold);
      // Glyphs without a page and fully transparent ones are not emitted but still move the pen,
      // so the character index, not the position in glyphs, leads back to the text.
      if (g.region.page && c.colour.w > 0) {
        PlacedGlyph p;
        p.region = g.region;
        p.min = {x + g.bearing.x / scale, baseline + (g.bearing.y - g.region.size.y) / scale};
        p.max = p.min + glm::vec2(g.region.size) / scale;
        p.colour = c.colour;
        p.character = c.index;
        out.glyphs.push_back(p);
      }
      x += l.advances[k] - kern;
    }
    top -= height;
  }
  out.size = {widest, total};
  out.lineCount = static_cast<int>(lines.size());
  return out;
}

}  // namespace engine
