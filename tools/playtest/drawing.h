#pragma once
#include <memory>

#include "engine/core/engine.h"
#include "engine/device/graphics_context.h"
#include "engine/render/renderer.h"

namespace playtest {

/// The renderer, made on first need with an offscreen GL context: playtest draws only for shots or with --draw.
class Drawing {
 public:
  /// Screen canvases and the input's screen are `width` x `height` from the start, whether or not anything is ever
  /// drawn.
  Drawing(engine::Engine& engine, int width, int height);
  ~Drawing();

  /// Makes the context and the renderer if they are not there yet; throws when no GL context can be made.
  engine::Renderer& Renderer();
  /// The renderer if one was made.
  engine::Renderer* Existing() const { return _renderer.get(); }

 private:
  engine::Engine& _engine;
  int _width, _height;
  std::unique_ptr<engine::GraphicsContext> _context;
  std::unique_ptr<engine::Renderer> _renderer;
};

}  // namespace playtest
