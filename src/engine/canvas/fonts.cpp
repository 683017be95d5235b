/*
 * Finds font files by name, opens them with FreeType and caches every glyph it renders, with the
 * pixels stored in the canvas atlas. A font number is an index into a face list that only grows,
 * so it stays valid as more fonts open. Each face holds one current pixel size, so measuring,
 * rendering and kerning first go through Sized.
 */
#include "engine/canvas/fonts.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/log.h"

namespace engine {
namespace {

// The user's folders come before the system's, and the first match wins.
std::vector<std::filesystem::path> FontFolders() {
  std::vector<std::filesystem::path> dirs;
  if (const char* home = std::getenv("HOME")) {
    dirs.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    dirs.emplace_back(std::filesystem::path(home) / ".fonts");
  }
  dirs.emplace_back("/usr/local/share/fonts");
  dirs.emplace_back("/usr/share/fonts");
  return dirs;
}

std::filesystem::path FindFontFile(std::string_view id) {
  for (const auto& dir : FontFolders()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) continue;
    // The error code makes an unreadable folder end its own search instead of throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      const auto& p = it->path();
      if (p.stem() == id && (p.extension() == ".otf" || p.extension() == ".ttf")) return p;
    }
  }
  return {};
}

}  // namespace

struct Fonts::Impl {
  CanvasAtlas& atlas;
  FT_Library library = nullptr;
  struct Face {
    std::string id;
    FT_Face face = nullptr;
    int pixels = 0;  // size currently set on the face
  };
  std::vector<Face> faces;
  std::map<std::string, int, std::less<>> byId;
  // Map entries do not move when others are added, so references returned by Glyph stay valid.
  std::map<std::tuple<int, char32_t, int, bool>, GlyphInfo> glyphs;
  int fallback = -1;
  int primary = -1;

  explicit Impl(CanvasAtlas& a) : atlas(a) {
    if (FT_Init_FreeType(&library)) throw std::runtime_error("the font library did not start");
  }
  ~Impl() {
    // Faces go before the library, which would otherwise free them first.
    for (auto& f : faces) FT_Done_Face(f.face);
    FT_Done_FreeType(library);
  }

  int Open(std::string_view id) {
    if (auto it = byId.find(id); it != byId.end()) return it->second;
    const auto path = FindFontFile(id);
    FT_Face face = nullptr;
    int index = -1;
    if (!path.empty() && FT_New_Face(library, path.c_str(), 0, &face) == 0) {
      index = static_cast<int>(faces.size());
      faces.push_back({std::string(id), face, 0});
    } else {
      Log::Warning(fmt::format("[Fonts] No font file named {}", id));
    }
    // Failures are stored too, as -1, so a missing font is searched for and logged once.
    byId.emplace(std::string(id), index);
    return index;
  }

  // The font must be a valid index; it is not checked here. A width of 0 makes FreeType use the
  // height for both.
  FT_Face Sized(int font, int pixels) {
    Face& f = faces[static_cast<size_t>(font)];
    if (f.pixels != pixels) {
      FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixels));
      f.pixels = pixels;
    }
    return f.face;
  }
};

Fonts::Fonts(CanvasAtlas& atlas) : _impl(std::make_unique<Impl>(atlas)) {
  _impl->primary = _impl->Open(kDefault);
  _impl->fallback = _impl->Open(kFallback);
  // With the default missing, the fallback takes its place, so Find has a usable font to return. A
  // missing fallback alone is allowed and leaves -1.
  if (_impl->primary < 0) _impl->primary = _impl->fallback;
  if (_impl->primary < 0) throw std::runtime_error("no font found for the canvas");
}

Fonts::~Fonts() = default;

int Fonts::Find(std::string_view id) {
  if (id.empty()) return _impl->primary;
  const int f = _impl->Open(id);
  return f < 0 ? _impl->primary : f;
}

FontMetrics Fonts::Metrics(int font, int pixels) {
  FT_Face face = _impl->Sized(font, pixels);
  const auto& m = face->size->metrics;
  // FreeType measures in 1/64 pixel: 640 becomes 10.
  return {m.ascender / 64.0f, m.descender / 64.0f, m.height / 64.0f};
}

const GlyphInfo& Fonts::Glyph(int font, char32_t codepoint, int pixels, bool bold) {
  const auto key = std::make_tuple(font, codepoint, pixels, bold);
  if (auto it = _impl->glyphs.find(key); it != _impl->glyphs.end()) return it->second;
  FT_Face face = _impl->Sized(font, pixels);
  FT_UInt index = FT_Get_Char_Index(face, codepoint);
  // Index 0 means the font lacks the character. If the fallback lacks it too, the first font's own
  // missing-glyph shape is used.
  if (index == 0 && _impl->fallback >= 0 && font != _impl->fallback) {
    FT_Face fb = _impl->Sized(_impl->fallback, pixels);
    if (FT_UInt i = FT_Get_Char_Index(fb, codepoint)) {
      face = fb;
      index = i;
    }
  }
  GlyphInfo info;
  // A glyph that fails to load is cached empty with no advance, so it is not tried again.
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) {
    FT_GlyphSlot slot = face->glyph;
    FT_Pos widen = 0;
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // At 48 pixels this is 128, or 2 pixels; at 12 it would be 32 and is raised to 64, one
      // pixel.
      widen = std::max<FT_Pos>(64, pixels * 64 / 24);  // 26.6 fixed point: a stroke of about 1/24 em
      FT_Outline_Embolden(&slot->outline, widen);
    }
    FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
    const FT_Bitmap& bm = slot->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // A blank glyph such as a space has no bitmap, only an advance.
    if (w > 0 && h > 0) {
      // White texels with coverage in alpha, so the vertex colour decides the text's colour.
      // Source rows are stepped by pitch, which may exceed the width.
      std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = bm.buffer[y * bm.pitch + x];
      info.region = _impl->atlas.Add(w, h, rgba.data());
    }
    info.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
    info.advance = (slot->advance.x + widen) / 64.0f;
  }
  return _impl->glyphs.emplace(key, info).first->second;
}

// Looks up both characters in this font alone, not in the fallback.
float Fonts::Kerning(int font, char32_t left, char32_t right, int pixels) {
  FT_Face face = _impl->Sized(font, pixels);
  if (!FT_HAS_KERNING(face)) return 0;
  FT_Vector k{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &k);
  return k.x / 64.0f;
}

}  // namespace engine
