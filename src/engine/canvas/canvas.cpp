/*
 * Enters canvases in the engine's canvas system while they are enabled, and computes the scale
 * that fits a layout to the screen.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"

DESCRIBE(engine::Canvas, engine::Component, FIELD(_renderMode), FIELD(_sortOrder), FIELD(_planeDistance),
         FIELD(_pixelsPerUnit));
DESCRIBE(engine::CanvasScaler, engine::Component, FIELD(_scaleMode), FIELD(_screenMatchMode),
         FIELD(_referenceResolution), FIELD(_matchWidthOrHeight), FIELD(_scaleFactor));

namespace engine {

Camera* Canvas::WorldCamera() const { return _worldCamera.Get(); }

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = Ref<Camera>(camera); }

void Canvas::Enable() { Engine::Current().canvas().Add(*this); }
void Canvas::Disable() { Engine::Current().canvas().Remove(*this); }

float CanvasScaler::ScaleFactor(glm::vec2 screen) const {
  if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
  // Ratios are mixed as logarithms so that doubling and halving cancel out: width ratio 2 and
  // height ratio 0.5 at match 0.5 give 1, where a plain average gives 1.25. Sizes must be above 0.
  const float w = std::log2(screen.x / _referenceResolution.x);
  const float h = std::log2(screen.y / _referenceResolution.y);
  // For width ratio 2 and height ratio 1, Expand gives 1 and Shrink gives 2.
  if (_screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(w, h));
  if (_screenMatchMode == ScreenMatchMode::Shrink) return std::exp2(std::max(w, h));
  // 0 follows the width alone, 1 the height alone.
  const float m = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(w + (h - w) * m);
}

}  // namespace engine
