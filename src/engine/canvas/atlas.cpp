/*
 * Packs images into square pages, each a stack of shelves filled from left to right. Add tries the
 * pages in order, opens a new one when none has room, and copies the pixels inside a border. The
 * page and packing lists share their indices and must grow together. Each page is allocated on its
 * own, so the pointers in regions stay valid as the list grows.
 */
#include "engine/canvas/atlas.h"

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {
constexpr int kPad = 1;  // empty texels around each region, so that filtering never reads a neighbour
}

CanvasAtlas::CanvasAtlas() {
  std::vector<uint8_t> white(4 * 4 * 4, 255);
  _white = Add(4, 4, white.data());
  // Sample the middle of the block so that filtering stays white.
  const glm::vec2 c = (_white.uvMin + _white.uvMax) * 0.5f;
  _white.uvMin = _white.uvMax = c;
}

bool CanvasAtlas::Place(size_t page, int w, int h, glm::ivec2& at) {
  Page& p = _packing[page];
  for (Shelf& s : p.shelves) {
    // A shelf takes heights from three quarters of its own up to all of it, so one of 40 takes 30
    // to 40. Lower regions would waste its space.
    if (h <= s.height && h * 4 >= s.height * 3 && s.x + w <= kPageSize) {
      at = {s.x, s.y};
      s.x += w;
      return true;
    }
  }
  if (p.nextY + h > kPageSize || w > kPageSize) return false;
  p.shelves.push_back({p.nextY, h, w});
  at = {0, p.nextY};
  p.nextY += h;
  return true;
}

AtlasRegion CanvasAtlas::Add(int width, int height, const uint8_t* rgba) {
  const int w = width + 2 * kPad, h = height + 2 * kPad;
  // With the border, the largest side is 2046. This check also ensures that Place succeeds on an
  // empty page, which the call below relies on.
  if (w > kPageSize || h > kPageSize) throw std::invalid_argument("image larger than an atlas page");
  glm::ivec2 at{0};
  size_t page = 0;
  while (page < _pages.size() && !Place(page, w, h, at)) ++page;
  if (page == _pages.size()) {
    auto img = std::make_unique<ImageData>();
    img->width = img->height = kPageSize;
    // Zeroed pixels make the borders transparent.
    img->pixels.assign(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
    _pages.push_back(std::move(img));
    _packing.emplace_back();
    Place(page, w, h, at);
  }
  ImageData& img = *_pages[page];
  for (int y = 0; y < height; ++y) {
    std::memcpy(img.At(at.x + kPad, at.y + kPad + y), rgba + static_cast<size_t>(y) * width * 4,
                static_cast<size_t>(width) * 4);
  }
  ++img.version;
  const glm::vec2 inv(1.0f / kPageSize);
  // The coordinates leave out the border: a 100-wide image at x 0 spans 1/2048 to 101/2048.
  return {&img, glm::vec2(at + kPad) * inv, glm::vec2(at + kPad + glm::ivec2(width, height)) * inv, {width, height}};
}

}  // namespace engine
