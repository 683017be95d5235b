#pragma once
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace engine {

/// Text in a rectangle. UTF-8, in `size` reference pixels, with rich-text tags when `richText` is on; glyphs are
/// rasterised at the size they take on the screen. With `bestFit` the size shrinks from `size` down to `minSize`
/// until the text fits.
class Label final : public Graphic {
  DESCRIBED(Label);

 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float Size() const { return _size; }
  void SetSize(float size) { _size = size; }
  Alignment GetAlignment() const { return _alignment; }
  void SetAlignment(Alignment a) { _alignment = a; }
  const std::string& Font() const { return _font; }
  void SetWrap(bool wrap) { _wrap = wrap; }
  void SetOverflow(TextOverflow o) { _overflow = o; }
  void SetBestFit(bool on, float minSize) {
    _bestFit = on;
    _minSize = minSize;
  }
  void SetFont(std::string font) { _font = std::move(font); }
  /// How many characters of the text are drawn, from the start; negative draws them all. Tags count as nothing.
  int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
  void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }
  /// The characters of the text once its rich-text tags are taken out, spaces and line breaks included.
  int CharacterCount() const;

  /// The text laid out in the current rectangle, glyphs rasterised at `rasterScale` screen pixels per unit
  /// (positions in the rect's units, from its bottom-left corner).
  /// Kept in the label's cache: valid until the next layout of this label.
  const TextLayout& Layout(float rasterScale) const;
  /// The size the text would be drawn at once best fit has run.
  float FittedSize(float rasterScale) const;
  /// Whether the whole text shows in the rectangle at the canvas's scale: nothing dropped, cut short by an ellipsis
  /// or drawn outside.
  bool Fits() const { return Layout(CanvasScale()).fits; }

  void Populate(DrawContext& context) override;
  float PreferredSize(int axis) const override;

 private:
  const TextLayout& LayoutAt(float size, glm::vec2 box, bool wrap, TextOverflow overflow, float rasterScale) const;
  float CanvasScale() const;
  /// The raster scale to draw at. A scale that differs from the last drawing's (a pop or a pulse) would need a new
  /// layout every frame, so while it moves it is rounded up to one of a few fixed steps, which the kept layouts
  /// serve; a still scale is drawn exactly.
  float DrawnScale(float rasterScale);

  std::string _text;
  std::string _font;  // a font file name; empty for the game's typeface
  float _size = 48;
  Alignment _alignment = Alignment::UpperLeft;
  bool _wrap = true;
  TextOverflow _overflow = TextOverflow::Overflow;
  bool _richText = true;
  bool _bold = false;
  bool _bestFit = false;
  float _minSize = 10;
  float _lineSpacing = 1;
  int _maxVisibleCharacters = -1;
  float _lastRasterScale = 0;  // screen pixels per unit at the last drawing; 0 before the first

  /// Everything a layout depends on: layout groups, best fit and drawing ask for the same few each frame. A lookup
  /// compares the texts in place, so that finding a kept layout copies no string.
  struct LayoutParameters {
    glm::vec4 colour;
    float size, rasterScale, lineSpacing;
    glm::vec2 box;
    Alignment alignment;
    TextOverflow overflow;
    bool wrap, rich, bold;
    bool operator==(const LayoutParameters&) const = default;
  };
  struct LayoutKey {
    std::string text, font;
    LayoutParameters parameters;
  };
  mutable std::vector<std::pair<LayoutKey, TextLayout>> _layouts;  // the most recent last
};

}  // namespace engine
