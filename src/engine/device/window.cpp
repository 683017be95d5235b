#include "engine/device/window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/device/sdl_video.h"

namespace engine {
namespace {
// The layout's design size, portrait.
constexpr int kDesignWidth = 1080, kDesignHeight = 1920;
}  // namespace

struct Window::Impl {
  sdl::VideoSystem video;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool minimised = false;
};

Window::Window(const std::string& title) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  auto has = [](const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
  };
  if (!has("SDL_VIDEODRIVER") && !has("DISPLAY") && !has("WAYLAND_DISPLAY"))
    throw std::runtime_error(
        "no display to open a window on (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen)");
  auto impl = std::make_unique<Impl>();
  const char* driver = SDL_GetCurrentVideoDriver();
  // Without a display SDL falls back on its offscreen driver; a game nobody can see is only wanted on request.
  if (driver && std::strcmp(driver, "offscreen") == 0 && !(asked && std::strcmp(asked, "offscreen") == 0))
    throw std::runtime_error(
        "no display to open a window on (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen)");

  // The largest portrait window of the design's shape that fits the usable desktop.
  SDL_Rect usable{0, 0, kDesignWidth / 2, kDesignHeight / 2};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float fit =
      std::min(static_cast<float>(usable.w) / kDesignWidth, static_cast<float>(usable.h) * 0.92f / kDesignHeight);
  const int w = std::max(180, static_cast<int>(kDesignWidth * fit));
  const int h = std::max(320, static_cast<int>(kDesignHeight * fit));
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

  // The renderer smooths edges in its own targets and copies the result onto the window; such a copy into a
  // multisampled surface is refused, so the window has a single sample.
  sdl::RequestGlesAttributes(1);
  impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!impl->window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  try {
    impl->context = sdl::CreateContext(impl->window);
  } catch (...) {
    SDL_DestroyWindow(impl->window);
    throw;
  }
  // The game paces itself to the target frame rate rather than waiting on the display.
  SDL_GL_SetSwapInterval(0);
  _impl = std::move(impl);
}

Window::~Window() {
  SDL_GL_DeleteContext(_impl->context);
  SDL_DestroyWindow(_impl->window);
}

void Window::PumpEvents(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    onEvent.Raise(&e);
    if (e.type == SDL_QUIT) {
      engine.RequestQuit();
    } else if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        engine.RequestQuit();
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        _impl->minimised = true;
        engine.NotifyPause(true);
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
        _impl->minimised = false;
        engine.NotifyPause(false);
      }
    }
  }
}

void Window::Swap() { SDL_GL_SwapWindow(_impl->window); }

int Window::Width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_impl->window, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_impl->window, &w, &h);
  return h;
}

bool Window::IsMinimised() const { return _impl->minimised; }

}  // namespace engine
