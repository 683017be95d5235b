/*
 * Draws a dimmed rectangle with a clear hole and an outline, built from quads and polygons that
 * sample the atlas's white region. Populate works inward and then out: four bands around the
 * selection, for an oval the corners between ellipse and selection, and last the outline, which
 * lies just outside the clear part.
 */
#include "engine/device/gallery/crop_frame.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect.h"

DESCRIBE(engine::CropFrame, engine::Graphic, FIELD(_oval), FIELD(_outlineColour), FIELD(_outlineWidth),
         FIELD(_segments));

namespace engine {

void CropFrame::Populate(DrawContext& c) {
  const Rect* rect = OwnRect();
  if (!rect) return;
  const PixelRect all = rect->LocalRect();
  const PixelRect s = _selection.Intersect(all);
  const AtlasRegion& white = c.system.GetAtlas().White();
  // Four bands around the selection: below, above, left, right.
  const PixelRect bands[] = {{all.min, {all.max.x, s.min.y}},
                             {{all.min.x, s.max.y}, all.max},
                             {{all.min.x, s.min.y}, {s.min.x, s.max.y}},
                             {{s.max.x, s.min.y}, {all.max.x, s.max.y}}};
  // The side bands span only the selection's height, so bands never overlap and a translucent
  // colour is not laid twice.
  for (const PixelRect& b : bands)
    if (b.Size().x > 0 && b.Size().y > 0) c.Quad(b, white, {0, 0}, {1, 1}, _colour);
  const glm::vec2 centre = s.Center(), radii = s.Size() * 0.5f;
  if (radii.x <= 0 || radii.y <= 0) return;
  const glm::vec2 uv = RegionUv(white, {0.5f, 0.5f});
  const glm::vec2 uvs[] = {uv, uv, uv, uv};
  // Eighths fall on the selection's corners (at 45 degrees of the ellipse's own parameter), so each piece of the
  // dimmed corners reaches one straight side of the selection.
  const int n = std::max(8, (_segments + 7) / 8 * 8);
  const float pi = std::numbers::pi_v<float>;
  // Rounding to a multiple of 8 (90 segments become 96) makes step n / 8 exactly 45 degrees.
  auto unit = [&](int i) {
    const float t = 2 * pi * static_cast<float>(i) / static_cast<float>(n);
    return glm::vec2(std::cos(t), std::sin(t));
  };
  if (_oval) {
    for (int i = 0; i < n; ++i) {
      // Dividing a direction by its larger component moves it from the unit circle to the unit
      // square: (0.71, 0.71) becomes (1, 1), a corner, while (1, 0) stays, so there the piece
      // narrows to a point.
      const glm::vec2 d0 = unit(i), d1 = unit(i + 1);
      const glm::vec2 q[] = {centre + d0 * radii, centre + d0 * radii / std::max(std::abs(d0.x), std::abs(d0.y)),
                             centre + d1 * radii / std::max(std::abs(d1.x), std::abs(d1.y)), centre + d1 * radii};
      c.Polygon(q, uvs, 4, white.page, _colour);
    }
  }
  if (_outlineWidth <= 0) return;
  const float w = _outlineWidth;
  if (_oval) {
    for (int i = 0; i < n; ++i) {
      const glm::vec2 d0 = unit(i), d1 = unit(i + 1);
      const glm::vec2 q[] = {centre + d0 * radii, centre + d0 * (radii + w), centre + d1 * (radii + w),
                             centre + d1 * radii};
      c.Polygon(q, uvs, 4, white.page, _outlineColour);
    }
    return;
  }
  // The first two edges run past the corners by the outline's width and the side edges do not, so
  // corners are filled once.
  const PixelRect edges[] = {{{s.min.x - w, s.min.y - w}, {s.max.x + w, s.min.y}},
                             {{s.min.x - w, s.max.y}, {s.max.x + w, s.max.y + w}},
                             {{s.min.x - w, s.min.y}, {s.min.x, s.max.y}},
                             {{s.max.x, s.min.y}, {s.max.x + w, s.max.y}}};
  for (const PixelRect& e : edges) c.Quad(e, white, {0, 0}, {1, 1}, _outlineColour);
}

}  // namespace engine
