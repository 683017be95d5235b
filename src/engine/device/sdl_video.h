#pragma once
// Private to the device layer: SDL's video system and GL context attributes.
#include <SDL2/SDL.h>

namespace engine::sdl {

/// Starts SDL's video system once for the process. Throws when it cannot start.
class VideoSystem {
 public:
  /// `driver`: an SDL video driver to use, or null for SDL's choice.
  explicit VideoSystem(const char* driver = nullptr);
  VideoSystem(const VideoSystem&) = delete;
  // SDL's video system and GL library stay until the process ends: unloading the GL driver, whose caches would then
  // read as leaks, and reopening it for each engine of a test run costs time for nothing.
  ~VideoSystem() = default;
};

/// Asks for OpenGL ES 3.0 with a depth buffer and, when `samples` > 1, multisampling.
void RequestGlesAttributes(int samples);

/// Makes a GL ES 3.0 context for `window` and makes it current; throws saying why when it cannot.
SDL_GLContext CreateContext(SDL_Window* window);

}  // namespace engine::sdl
