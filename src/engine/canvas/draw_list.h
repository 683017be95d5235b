#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/image_data.h"
#include "engine/canvas/pixel_rect.h"

namespace engine {

class RenderTexture;

/// One corner of a canvas triangle. For screen-space canvases positions are screen pixels; for world-space canvases
/// they are canvas units, placed in the world by the list's `worldMatrix`.
struct CanvasVertex {
  glm::vec2 position;
  glm::vec2 uv;        // 0..1 over the texture, v down from the top row
  glm::u8vec4 colour;  // straight alpha; multiplies the texel
};

/// A run of triangles that one draw call renders: one texture, one clip.
struct DrawBatch {
  const ImageData* texture = nullptr;
  const RenderTexture* renderTexture = nullptr;  // a camera's picture, drawn in place of `texture` when set
  std::optional<PixelRect> clip;                 // scissor in the list's position space; none draws unclipped
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

enum class RenderMode {
  ScreenOverlay,  // drawn over everything in screen pixels
  ScreenCamera,   // in screen pixels, drawn after the 3D view at `planeDistance` in front of the camera
  World,          // a plane in the world
};

/// What a renderer needs to draw one canvas: triangles in painter's order and the batches that cover them.
struct CanvasDrawList {
  RenderMode mode = RenderMode::ScreenOverlay;
  int sortOrder = 0;
  int layer = 0;             // the canvas object's layer, which cameras' culling masks see or not
  float planeDistance = 1;   // metres, for ScreenCamera
  glm::mat4 worldMatrix{1};  // canvas units to world, for World
  std::vector<CanvasVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawBatch> batches;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

/// Appends quads and triangles to a draw list, starting a new batch only when the texture or the clip changes.
class DrawListBuilder {
 public:
  explicit DrawListBuilder(CanvasDrawList& list) : _list(list) {}

  void SetState(const ImageData* texture, const std::optional<PixelRect>& clip,
                const RenderTexture* renderTexture = nullptr);
  /// A convex polygon as a fan from its first vertex.
  void Polygon(const CanvasVertex* v, size_t count);
  /// Corners in order bottom-left, bottom-right, top-right, top-left.
  void Quad(const CanvasVertex (&v)[4]) { Polygon(v, 4); }

 private:
  CanvasDrawList& _list;
  const ImageData* _texture = nullptr;
  const RenderTexture* _renderTexture = nullptr;
  std::optional<PixelRect> _clip;
};

}  // namespace engine
