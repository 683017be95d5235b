#include "drawing.h"

#include "engine/canvas/canvas_system.h"

namespace playtest {

Drawing::Drawing(engine::Engine& engine, int width, int height) : _engine(engine), _width(width), _height(height) {
  _engine.canvas().SetScreenSize({width, height});
}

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
