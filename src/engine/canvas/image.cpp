#include "engine/canvas/image.h"

#include <array>
#include <numbers>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/picture.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/sprites.h"
#include "engine/core/engine.h"

DESCRIBE(engine::Image, engine::Graphic, FIELD(_sprite), FIELD(_type), FIELD(_preserveAspect), FIELD(_border),
         FIELD(_fillMethod), FIELD(_fillOrigin), FIELD(_fillAmount), FIELD(_fillClockwise));

namespace engine {

void Image::Populate(DrawContext& c) {
  const Rect* rect = OwnRect();
  if (!rect) return;
  PixelRect r = rect->LocalRect();
  const glm::vec2 shown = r.Size() * c.rasterScale;
  const AtlasRegion* region = &c.system.GetAtlas().White();
  glm::vec2 natural(0);
  AtlasRegion picture;
  if (_picture) {
    picture = _picture->Region();
    region = &picture;
    natural = _picture->Size();
  } else if (!_sprite.empty()) {
    natural = c.system.GetSprites().NaturalSize(_sprite);
    if (natural.x <= 0) return;
    // Sliced pictures are drawn at their own size on the screen: the borders keep their pixels.
    const glm::vec2 wanted = _type == ImageType::Sliced ? natural * c.rasterScale : shown;
    region = &c.system.GetSprites().Get(_sprite, wanted);
    if (!region->page) return;
  }
  if (_preserveAspect && natural.x > 0 && _type != ImageType::Sliced) {
    const float aspect = natural.x / natural.y;
    glm::vec2 size = r.Size();
    if (size.x / size.y > aspect)
      size.x = size.y * aspect;
    else
      size.y = size.x / aspect;
    const glm::vec2 centre = r.Center();
    r = {centre - size * 0.5f, centre + size * 0.5f};
  }
  switch (_type) {
    case ImageType::Simple:
      Simple(c, *region, r, _colour);
      break;
    case ImageType::Sliced:
      Sliced(c, *region, r, _colour);
      break;
    case ImageType::Filled:
      Filled(c, *region, r, _colour);
      break;
  }
}

void Image::Simple(DrawContext& c, const AtlasRegion& region, PixelRect r, glm::vec4 colour) {
  c.Quad(r, region, {0, 0}, {1, 1}, colour);
}

void Image::Sliced(DrawContext& c, const AtlasRegion& region, PixelRect r, glm::vec4 colour) {
  const glm::vec2 natural = _picture          ? glm::vec2(_picture->Size())
                            : _sprite.empty() ? glm::vec2(1)
                                              : c.system.GetSprites().NaturalSize(_sprite);
  // Borders in canvas units; shrunk together when the rectangle is smaller than both borders.
  glm::vec2 lo(_border.x, _border.y), hi(_border.z, _border.w);
  const glm::vec2 size = r.Size();
  for (int a = 0; a < 2; ++a) {
    const float sum = lo[a] + hi[a];
    if (sum > size[a] && sum > 0) {
      lo[a] *= size[a] / sum;
      hi[a] *= size[a] / sum;
    }
  }
  const float xs[] = {r.min.x, r.min.x + lo.x, r.max.x - hi.x, r.max.x};
  const float ys[] = {r.min.y, r.min.y + lo.y, r.max.y - hi.y, r.max.y};
  const float us[] = {0, _border.x / natural.x, 1 - _border.z / natural.x, 1};
  const float vs[] = {0, _border.y / natural.y, 1 - _border.w / natural.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      c.Quad({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, region, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, colour);
    }
}

void Image::Filled(DrawContext& c, const AtlasRegion& region, PixelRect r, glm::vec4 colour) {
  const float amount = std::clamp(_fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (_fillMethod != FillMethod::Radial360) {
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 f0(0), f1(1);
    if (_fillOrigin == FillOrigin::Origin0)
      f1[axis] = amount;
    else
      f0[axis] = 1 - amount;
    const glm::vec2 size = r.Size();
    c.Quad({r.min + f0 * size, r.min + f1 * size}, region, f0, f1, colour);
    return;
  }
  // Radial: a fan from the centre, swept from the origin's side. Angles are taken over the picture (a square in
  // its own fractions), so the sweep reaches a corner at each eighth whatever the rectangle's shape.
  const float pi = std::numbers::pi_v<float>;
  const float start = pi * (-0.5f + 0.5f * static_cast<float>(_fillOrigin));
  const float sweep = 2 * pi * amount * (_fillClockwise ? -1.0f : 1.0f);
  auto edgePoint = [](float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    return glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
  };
  // The start, the corners that the sweep passes (at most four in a whole turn) and the end, on the stack: a fill
  // that moves is drawn every frame.
  std::array<float, 6> angles{start};
  size_t n = 1;
  for (int k = -8; k <= 8; ++k) {
    const float t = (pi * (0.25f + 0.5f * static_cast<float>(k)) - start) / sweep;  // corners at 45 + 90k degrees
    if (t > 0 && t < 1 && n + 1 < angles.size()) angles[n++] = t;
  }
  std::sort(angles.begin() + 1, angles.begin() + static_cast<std::ptrdiff_t>(n));
  for (size_t i = 1; i < n; ++i) angles[i] = start + sweep * angles[i];
  angles[n++] = start + sweep;
  const glm::vec2 size = r.Size();
  for (size_t i = 0; i + 1 < n; ++i) {
    const glm::vec2 f[] = {glm::vec2(0.5f), edgePoint(angles[i]), edgePoint(angles[i + 1])};
    glm::vec2 p[3], uv[3];
    for (int k = 0; k < 3; ++k) {
      p[k] = r.min + f[k] * size;
      uv[k] = RegionUv(region, f[k]);
    }
    c.Polygon(p, uv, 3, region.page, colour);
  }
}

float Image::PreferredSize(int axis) const {
  if (_picture) return static_cast<float>(_picture->Size()[axis]);
  if (_sprite.empty() || !Engine::HasCurrent()) return 0;
  return Engine::Current().canvas().GetSprites().NaturalSize(_sprite)[axis];
}

}  // namespace engine
