#include "drawing.h"

#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"

namespace playtest {

Drawing::Drawing(engine::Engine& engine, int width, int height) : _engine(engine), _width(width), _height(height) {
  // The input's screen is what the game's window loop gives it: the camera's aspect and the drag's scale read it.
  _engine.input().SetScreenSize({width, height});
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
