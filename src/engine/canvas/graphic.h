#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/canvas/atlas.h"
#include "engine/canvas/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasSystem;
class Rect;

/// Where a graphic writes its triangles, and the state that the tree above it sets.
struct DrawContext {
  CanvasSystem& system;
  DrawListBuilder& builder;
  const Rect& rect;
  float alpha = 1;                // product of the canvas groups above
  std::optional<PixelRect> clip;  // masks above, in the list's position space
  float rasterScale = 1;          // drawing-space pixels per canvas unit, for crisp rasterising

  /// A quad over `local` (in the rect's own units) textured by `uv` of `region`.
  void Quad(const PixelRect& local, const AtlasRegion& region, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour);
  /// A convex polygon; `uv` are texture coordinates already within the region's page.
  /// With `renderTexture` set the polygon shows that camera picture instead of `page`.
  void Polygon(const glm::vec2* local, const glm::vec2* uv, size_t count, const ImageData* page, glm::vec4 colour,
               const RenderTexture* renderTexture = nullptr);
};

/// Maps a fraction (0..1, y up) of a region to texture coordinates (v runs down the page).
inline glm::vec2 RegionUv(const AtlasRegion& r, glm::vec2 f) {
  return {r.uvMin.x + (r.uvMax.x - r.uvMin.x) * f.x, r.uvMax.y + (r.uvMin.y - r.uvMax.y) * f.y};
}

/// Base of everything a canvas draws: a colour, and whether it catches pointers. Graphics also report the size
/// they would like to layout groups and fitters (negative: no preference).
class Graphic : public Component {
  DESCRIBED(Graphic);

 public:
  glm::vec4 Colour() const { return _colour; }
  void SetColour(glm::vec4 c) { _colour = c; }
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }

  virtual void Populate(DrawContext& context) = 0;
  /// Whether a point in the rect's own units hits this graphic.
  virtual bool HitTest(glm::vec2 local) const;
  virtual float MinSize(int axis) const { return -1; }
  virtual float PreferredSize(int axis) const { return -1; }

 protected:
  Graphic() = default;
  Rect* OwnRect() const;

  glm::vec4 _colour{1};
  bool _raycastTarget = true;
};

}  // namespace engine
