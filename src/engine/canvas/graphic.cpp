#include "engine/canvas/graphic.h"

#include "engine/canvas/rect.h"
#include "engine/scene/scene_object.h"

DESCRIBE(engine::Graphic, engine::Component, FIELD(_colour), FIELD(_raycastTarget));

namespace engine {
namespace {
glm::u8vec4 ToBytes(glm::vec4 c) { return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void DrawContext::Quad(const PixelRect& local, const AtlasRegion& region, glm::vec2 uvMin, glm::vec2 uvMax,
                       glm::vec4 colour) {
  const glm::vec2 p[] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
  const glm::vec2 uv[] = {RegionUv(region, uvMin), RegionUv(region, {uvMax.x, uvMin.y}), RegionUv(region, uvMax),
                          RegionUv(region, {uvMin.x, uvMax.y})};
  Polygon(p, uv, 4, region.page, colour);
}

void DrawContext::Polygon(const glm::vec2* local, const glm::vec2* uv, size_t count, const ImageData* page,
                          glm::vec4 colour, const RenderTexture* renderTexture) {
  colour.w *= alpha;
  if (colour.w <= 0 || count < 3) return;
  CanvasVertex v[8];  // graphics emit triangles and quads
  if (count > std::size(v)) throw std::invalid_argument("a canvas polygon has at most 8 corners");
  PixelRect bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  const glm::u8vec4 c = ToBytes(colour);
  for (size_t i = 0; i < count; ++i) {
    v[i] = {rect.LocalToScreen(local[i]), uv[i], c};
    bounds.min = glm::min(bounds.min, v[i].position);
    bounds.max = glm::max(bounds.max, v[i].position);
  }
  if (clip) {
    if (!bounds.Overlaps(*clip)) return;  // culled: wholly outside the mask
    // A shape wholly inside the mask needs no scissor, and so can join the batch of unclipped neighbours.
    const bool inside = clip->Contains(bounds.min) && clip->Contains(bounds.max);
    builder.SetState(page, inside ? std::nullopt : clip, renderTexture);
  } else {
    builder.SetState(page, std::nullopt, renderTexture);
  }
  builder.Polygon(v, count);
}

bool Graphic::HitTest(glm::vec2 local) const {
  const Rect* r = OwnRect();
  return r && r->LocalRect().Contains(local);
}

Rect* Graphic::OwnRect() const { return GetComponent<Rect>(); }

}  // namespace engine
