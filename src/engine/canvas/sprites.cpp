/*
 * Reads a picture from disk by id, decodes it to RGBA8 pixels and places it in the shared atlas,
 * handing back the region to draw. Load does the disk work once for an id, and NaturalSize and Get
 * both go through it first. Get then redraws an SVG for each new size bucket, while a PNG keeps
 * the single region made when it was loaded.
 */
#include "engine/canvas/sprites.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine {

DecodedImage DecodeImage(const std::string& bytes, bool svg, int width, int height) {
  DecodedImage out;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return out;
  SDL_Surface* raw = svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadPNG_RW(rw);
  // The loaders leave the stream open, so it is closed here, before the failure check.
  SDL_RWclose(rw);
  if (!raw) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return out;
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
  for (int y = 0; y < s->h; ++y) {
    // Surface rows may be padded to pitch bytes, so they are copied one at a time; rgba ends up
    // tightly packed at width * 4 bytes a row.
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * s->w * 4, static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  }
  SDL_FreeSurface(s);
  return out;
}

struct Sprites::Source {
  std::string bytes;
  bool svg = false;
  glm::vec2 natural{0};
  std::map<int, AtlasRegion> drawn;  // by size bucket; PNGs use bucket 0
};

namespace {
/// Buckets of scale: eight per doubling, so a drawing is at most about 9% larger than asked for.
int Bucket(float scale) { return static_cast<int>(std::ceil(std::log2(std::max(scale, 1.0f / 64)) * 8)); }
float BucketScale(int bucket) { return std::exp2(bucket / 8.0f); }

const AtlasRegion kNone{};
}  // namespace

Sprites::Sprites(CanvasAtlas& atlas, std::string contentDir) : _atlas(atlas), _contentDir(std::move(contentDir)) {}
Sprites::~Sprites() = default;

Sprites::Source* Sprites::Load(std::string_view id) {
  if (auto it = _sources.find(id); it != _sources.end()) return it->second.get();
  auto src = std::make_unique<Source>();
  for (const char* ext : {".svg", ".png"}) {
    std::ifstream in(std::filesystem::path(_contentDir) / (std::string(id) + ext), std::ios::binary);
    if (!in) continue;
    std::ostringstream ss;
    ss << in.rdbuf();
    src->bytes = ss.str();
    src->svg = std::strcmp(ext, ".svg") == 0;
    break;
  }
  if (!src->bytes.empty()) {
    DecodedImage img = DecodeImage(src->bytes, src->svg);
    src->natural = {img.width, img.height};
    if (!src->svg && img.width > 0) src->drawn[0] = _atlas.Add(img.width, img.height, img.rgba.data());
  }
  Source* result = nullptr;
  if (src->natural.x > 0 && src->natural.y > 0) {
    result = src.get();
  } else {
    Log::Error(fmt::format("Failed to load asset: {}", id));
    src.reset();
  }
  // A failed load is stored as null, so the next request returns at the top without reading the
  // disk or logging again.
  _sources.emplace(std::string(id), std::move(src));
  return result;
}

glm::vec2 Sprites::NaturalSize(std::string_view id) {
  const Source* s = Load(id);
  return s ? s->natural : glm::vec2(0);
}

const AtlasRegion& Sprites::Get(std::string_view id, glm::vec2 pixels) {
  Source* s = Load(id);
  if (!s) return kNone;
  if (!s->svg) return s->drawn[0];
  const float wanted = std::max(pixels.x / s->natural.x, pixels.y / s->natural.y);
  const float largest = (CanvasAtlas::kPageSize - 2) / std::max(s->natural.x, s->natural.y);
  // For a 100 x 50 drawing asked to cover 150 x 60, wanted is 1.5, the bucket 5 and the scale
  // about 1.54, giving 154 x 77. The cap rounds down so that the longer side stays within
  // kPageSize - 2.
  const int bucket = std::min(Bucket(wanted), static_cast<int>(std::floor(std::log2(largest) * 8)));
  auto it = s->drawn.find(bucket);
  if (it != s->drawn.end()) return it->second;
  const float scale = BucketScale(bucket);
  const int w = std::max(1, static_cast<int>(std::lround(s->natural.x * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(s->natural.y * scale)));
  DecodedImage img = DecodeImage(s->bytes, true, w, h);
  AtlasRegion r = img.width > 0 ? _atlas.Add(img.width, img.height, img.rgba.data()) : AtlasRegion{};
  return s->drawn.emplace(bucket, r).first->second;
}

}  // namespace engine
