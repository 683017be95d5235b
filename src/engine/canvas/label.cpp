#include "engine/canvas/label.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/fonts.h"
#include "engine/canvas/rect.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

DESCRIBE(engine::Label, engine::Graphic, FIELD(_text), FIELD(_font), FIELD(_size), FIELD(_alignment), FIELD(_wrap),
         FIELD(_overflow), FIELD(_richText), FIELD(_bold), FIELD(_bestFit), FIELD(_minSize), FIELD(_lineSpacing),
         GETTER("Text", Text), GETTER("Fits", Fits));

namespace engine {

const TextLayout& Label::LayoutAt(float size, glm::vec2 box, bool wrap, TextOverflow overflow,
                                  float rasterScale) const {
  const LayoutParameters parameters{_colour,    size,     rasterScale, _lineSpacing, box,
                                    _alignment, overflow, wrap,        _richText,    _bold};
  for (auto it = _layouts.begin(); it != _layouts.end(); ++it) {
    const LayoutKey& key = it->first;
    if (key.parameters == parameters && key.text == _text && key.font == _font) {
      std::rotate(it, it + 1, _layouts.end());
      return _layouts.back().second;
    }
  }
  CanvasSystem& system = Engine::Current().canvas();
  TextSettings s;
  s.font = system.GetFonts().Find(_font);
  s.pixelScale = rasterScale;
  s.alignment = _alignment;
  s.wrap = wrap;
  s.overflow = overflow;
  s.box = box;
  s.lineSpacing = _lineSpacing;
  constexpr size_t kKept = 6;
  if (_layouts.size() >= kKept) _layouts.erase(_layouts.begin());
  _layouts.emplace_back(LayoutKey{_text, _font, parameters},
                        LayoutText(system.GetFonts(), ParseRichText(_text, _colour, size, _bold, _richText), s));
  return _layouts.back().second;
}

float Label::CanvasScale() const {
  const Canvas* canvas = GetSceneObject().GetComponentInParent<Canvas>();
  if (!canvas) return 1;
  return canvas->Mode() == RenderMode::World ? canvas->PixelsPerUnit() : canvas->ScaleFactor();
}

float Label::FittedSize(float rasterScale) const {
  const Rect* rect = OwnRect();
  if (!_bestFit || !rect) return _size;
  // Whole reference pixels from the largest down, by bisection: fitting only gets easier as the size falls.
  int lo = static_cast<int>(std::ceil(_minSize)), hi = static_cast<int>(std::floor(_size));
  if (lo >= hi) return static_cast<float>(std::max(lo, 1));
  if (LayoutAt(static_cast<float>(hi), rect->Size(), _wrap, TextOverflow::Truncate, rasterScale).fits) return _size;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    if (LayoutAt(static_cast<float>(mid), rect->Size(), _wrap, TextOverflow::Truncate, rasterScale).fits)
      lo = mid;
    else
      hi = mid;
  }
  return static_cast<float>(lo);
}

const TextLayout& Label::Layout(float rasterScale) const {
  const Rect* rect = OwnRect();
  const glm::vec2 box = rect ? rect->Size() : glm::vec2(0);
  const float size = FittedSize(rasterScale);
  return LayoutAt(size, box, _wrap, _overflow, rasterScale);
}

float Label::DrawnScale(float rasterScale) {
  const bool moving = _lastRasterScale > 0 && rasterScale != _lastRasterScale;
  _lastRasterScale = rasterScale;
  if (!moving) return rasterScale;
  // Half octaves, rounded up so that glyphs are shrunk rather than blown up (by at most 1.41), and no finer than a
  // sixteenth: a pop from nothing to full size lays the text out seven times, not once a frame.
  constexpr float kStepsPerOctave = 2, kSmallest = 1.0f / 16;
  const float step = std::ceil(std::log2(std::max(rasterScale, kSmallest)) * kStepsPerOctave) / kStepsPerOctave;
  return std::exp2(step);
}

void Label::Populate(DrawContext& c) {
  const Rect* rect = OwnRect();
  if (!rect || _text.empty()) return;
  const TextLayout& layout = Layout(DrawnScale(c.rasterScale));
  const glm::vec2 origin = rect->LocalRect().min;
  // Snap the pen to whole pixels when the element is not rotated or scaled, so that glyph texels meet screen pixels.
  const glm::mat3& m = rect->LocalToSpace();
  const bool upright = std::abs(m[0][1]) < 1e-5f && std::abs(m[1][0]) < 1e-5f;
  for (const PlacedGlyph& g : layout.glyphs) {
    if (_maxVisibleCharacters >= 0 && g.character >= _maxVisibleCharacters) continue;
    PixelRect r{origin + g.min, origin + g.max};
    if (upright && m[0][0] > 0 && m[1][1] > 0) {
      const glm::vec2 at = rect->LocalToScreen(r.min);
      const glm::vec2 shift = (glm::round(at) - at) / glm::vec2(m[0][0], m[1][1]);
      r.min += shift;
      r.max += shift;
    }
    c.Quad(r, g.region, {0, 0}, {1, 1}, g.colour);
  }
}

int Label::CharacterCount() const {
  return static_cast<int>(ParseRichText(_text, _colour, _size, _bold, _richText).size());
}

float Label::PreferredSize(int axis) const {
  if (!Engine::HasCurrent()) return 0;
  const float scale = CanvasScale();
  if (axis == 0) return LayoutAt(_size, glm::vec2(1e9f), false, TextOverflow::Overflow, scale).size.x;
  const Rect* rect = OwnRect();
  const float width = rect && _wrap ? rect->Size().x : 1e9f;
  return LayoutAt(_size, {width, 1e9f}, _wrap, TextOverflow::Overflow, scale).size.y;
}

}  // namespace engine
