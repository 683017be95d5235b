#include "engine/device/graphics_context.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/device/sdl_video.h"

namespace engine {

struct GraphicsContext::Impl {
  // SDL's offscreen driver draws through EGL with no display at all.
  sdl::VideoSystem video{"offscreen"};
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

GraphicsContext::GraphicsContext() {
  auto impl = std::make_unique<Impl>();
  // Multisampling is done in the renderer's own targets, so the hidden window needs none.
  sdl::RequestGlesAttributes(1);
  impl->window = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!impl->window) throw std::runtime_error(fmt::format("cannot make an offscreen surface: {}", SDL_GetError()));
  try {
    impl->context = sdl::CreateContext(impl->window);
  } catch (...) {
    SDL_DestroyWindow(impl->window);
    throw;
  }
  _impl = std::move(impl);
}

GraphicsContext::~GraphicsContext() {
  SDL_GL_DeleteContext(_impl->context);
  SDL_DestroyWindow(_impl->window);
}

}  // namespace engine
