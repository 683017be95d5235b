#pragma once
// Private to the renderer: draws canvas draw lists.
#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/draw_list.h"

namespace engine::gl {

class Program;

/// Device copies of the canvas atlas pages and one streaming vertex array for canvas triangles. Pages are kept
/// premultiplied on the device, so that filtering never darkens the edges of shapes and glyphs; batches blend with
/// (1, 1 - source alpha).
class CanvasPainter {
 public:
  CanvasPainter();
  CanvasPainter(const CanvasPainter&) = delete;
  ~CanvasPainter();

  /// Uploads the pages that are new or whose version changed since the last upload.
  void Refresh(const std::vector<std::unique_ptr<ImageData>>& pages);
  /// Draws a list's batches in order with `program` bound by the caller, taking positions to clip space by `matrix`.
  /// Screen lists clip by scissor (`screenClip`), world lists in the shader, their clips being in canvas units.
  /// Returns the number of draw calls.
  int Draw(const Program& program, const CanvasDrawList& list, const glm::mat4& matrix, bool screenClip);

 private:
  struct Page {
    GLuint id = 0;
    uint64_t version = 0;
  };
  GLuint TextureOf(const ImageData* page) const;

  std::unordered_map<const ImageData*, Page> _pages;
  std::vector<uint8_t> _scratch;  // a page's pixels, premultiplied
  GLuint _vao = 0, _vertices = 0, _indices = 0;
};

}  // namespace engine::gl
