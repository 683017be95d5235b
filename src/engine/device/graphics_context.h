#pragma once
#include <memory>
#include <string>

namespace engine {

/// An OpenGL ES 3.0 context with no window on screen, for drawing pictures in tools and tests. It is current on the
/// thread that made it for all of its life.
class GraphicsContext {
 public:
  /// Throws std::runtime_error, in one line saying why, when no context can be made.
  GraphicsContext();
  GraphicsContext(const GraphicsContext&) = delete;
  ~GraphicsContext();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
