#include "engine/canvas/raw_image.h"

#include "engine/canvas/rect.h"

DESCRIBE(engine::RawImage, engine::Graphic);

namespace engine {

void RawImage::Populate(DrawContext& c) {
  const Rect* rect = OwnRect();
  RenderTexture* texture = _texture.Get();
  if (!rect || !texture) return;
  const PixelRect r = rect->LocalRect();
  const glm::vec2 p[] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  // A drawn picture's first row is its bottom one, so v runs up here where atlas pages run down.
  const glm::vec2 uv[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  c.Polygon(p, uv, 4, nullptr, _colour, texture);
}

}  // namespace engine
