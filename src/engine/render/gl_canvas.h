#pragma once
// Private to the renderer: draws canvas draw lists.
#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/draw_list.h"

namespace engine::gl {

class Program;

/// Device copies of the canvas atlas pages and one streaming vertex array for canvas triangles. Pages are kept
/// premultiplied on the device, so that filtering never darkens the edges of shapes and glyphs; batches blend with
/// (1, 1 - source alpha). Run-time pictures that batches name beside the pages get device copies when first drawn,
/// kept while they are drawn from one refresh to the next; their versions are unique, so a new picture at a freed
/// one's address is uploaded afresh.
class CanvasPainter {
 public:
  CanvasPainter();
  CanvasPainter(const CanvasPainter&) = delete;
  ~CanvasPainter();

  /// Uploads the pages that are new or whose version changed since the last upload, and lets go of the device copies
  /// of pictures that no draw used since the last refresh.
  void Refresh(const std::vector<std::unique_ptr<ImageData>>& pages);
  /// Draws a list's batches in order with `program` bound by the caller, taking positions to clip space by `matrix`.
  /// Screen lists clip by scissor (`screenClip`), world lists in the shader, their clips being in canvas units.
  /// Returns the number of draw calls.
  int Draw(const Program& program, const CanvasDrawList& list, const glm::mat4& matrix, bool screenClip);

  /// The drawn picture of a camera's render texture; 0 while the camera has drawn nothing, which skips the batch.
  std::function<GLuint(const RenderTexture&)> renderTextures;

 private:
  struct Page {
    GLuint id = 0;
    uint64_t version = 0;
    uint64_t used = 0;  // the refresh in which a picture was last drawn
  };
  /// The device copy of a page or picture, uploading a picture that has none or an older one.
  GLuint TextureOf(const ImageData* image);
  void Upload(const ImageData& image, Page& page);

  std::unordered_map<const ImageData*, Page> _pages;
  std::unordered_map<const ImageData*, Page> _pictures;
  uint64_t _refresh = 0;
  std::vector<uint8_t> _scratch;  // a page's pixels, premultiplied
  GLuint _vao = 0, _vertices = 0, _indices = 0;
};

}  // namespace engine::gl
