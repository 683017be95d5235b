/*
 * Gathers convex polygons into shared vertex and index arrays, extending the last batch while
 * texture, render texture and clip stay the same. SetState only records what later Polygon calls
 * use.
 */
#include "engine/canvas/draw_list.h"

namespace engine {

void DrawListBuilder::SetState(const ImageData* texture, const std::optional<PixelRect>& clip,
                               const RenderTexture* renderTexture) {
  _texture = texture;
  _renderTexture = renderTexture;
  _clip = clip;
}

void DrawListBuilder::Polygon(const CanvasVertex* v, size_t count) {
  if (count < 3) return;
  auto& batches = _list.batches;
  // Only the last batch is compared, since joining an earlier one would break the painter's order.
  if (batches.empty() || batches.back().texture != _texture || batches.back().renderTexture != _renderTexture ||
      batches.back().clip != _clip) {
    batches.push_back({_texture, _renderTexture, _clip, static_cast<uint32_t>(_list.indices.size()), 0});
  }
  const auto base = static_cast<uint32_t>(_list.vertices.size());
  _list.vertices.insert(_list.vertices.end(), v, v + count);
  // Four corners starting at vertex 8 give triangles 8 9 10 and 8 10 11.
  for (uint32_t i = 1; i + 1 < count; ++i) {
    _list.indices.insert(_list.indices.end(), {base, base + i, base + i + 1});
  }
  batches.back().indexCount += static_cast<uint32_t>(3 * (count - 2));
}

}  // namespace engine
