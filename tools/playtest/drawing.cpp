#include "drawing.h"

namespace playtest {

Drawing::~Drawing() {
  _renderer.reset();  // before its context
  _context.reset();
}

engine::Renderer& Drawing::Renderer() {
  if (!_renderer) {
    _context = std::make_unique<engine::GraphicsContext>();
    _renderer = std::make_unique<engine::Renderer>(_engine);
    _renderer->SetScreenSize(_width, _height);
  }
  return *_renderer;
}

}  // namespace playtest
