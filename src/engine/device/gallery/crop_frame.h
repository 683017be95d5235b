#pragma once
#include "engine/canvas/graphic.h"
#include "engine/canvas/pixel_rect.h"

namespace engine {

/// The cropper's frame: dims its whole rectangle in its colour except the selection, which stays clear, and draws an
/// outline around the selection. With `_oval` the clear part and the outline are the ellipse inside the selection.
class CropFrame final : public Graphic {
  DESCRIBED(CropFrame);

 public:
  /// The selection in the rect's own units (the pivot at the origin).
  void SetSelection(const PixelRect& selection) { _selection = selection; }
  const PixelRect& Selection() const { return _selection; }
  void SetOval(bool oval) { _oval = oval; }

  void Populate(DrawContext& context) override;

 private:
  PixelRect _selection;
  bool _oval = false;
  glm::vec4 _outlineColour{1};
  float _outlineWidth = 6;  // reference pixels
  int _segments = 96;       // around the ellipse; rounded up to a multiple of 8
};

}  // namespace engine
