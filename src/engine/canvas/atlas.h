#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/image_data.h"

namespace engine {

/// A place in the atlas. uvMin is the top-left texel corner, uvMax the bottom-right.
struct AtlasRegion {
  const ImageData* page = nullptr;
  glm::vec2 uvMin{0};
  glm::vec2 uvMax{0};
  glm::ivec2 size{0};  // pixels
};

/// The canvas's one texture family: sprites and glyphs share pages, so that a screen of pictures and text is a single
/// batch. Pages are filled shelf by shelf and never shrink; a region that does not fit opens a new page.
class CanvasAtlas {
 public:
  static constexpr int kPageSize = 2048;

  CanvasAtlas();

  /// Copies `width` x `height` RGBA8 pixels (row 0 on top) into a free place.
  AtlasRegion Add(int width, int height, const uint8_t* rgba);
  /// A region of plain white, for untextured shapes.
  const AtlasRegion& White() const { return _white; }
  const std::vector<std::unique_ptr<ImageData>>& Pages() const { return _pages; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  struct Page {
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  bool Place(size_t page, int w, int h, glm::ivec2& at);

  std::vector<std::unique_ptr<ImageData>> _pages;
  std::vector<Page> _packing;
  AtlasRegion _white;
};

}  // namespace engine
