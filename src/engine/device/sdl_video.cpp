#include "engine/device/sdl_video.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The desktop's message bus library keeps a buffer that it never frees; SDL opens it for the screen saver.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
#endif

namespace engine::sdl {

VideoSystem::VideoSystem(const char* driver) {
  // The game handles SIGINT and SIGTERM itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(fmt::format("cannot start the video system: {}", SDL_GetError()));
  // One hold on the GL library for the process, so destroying a window does not unload it.
  if (SDL_GL_LoadLibrary(nullptr) != 0)
    throw std::runtime_error(fmt::format("cannot load OpenGL ES: {}", SDL_GetError()));
  IMG_Init(IMG_INIT_PNG);
}

void RequestGlesAttributes(int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

SDL_GLContext CreateContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) throw std::runtime_error(fmt::format("cannot make an OpenGL ES 3.0 context: {}", SDL_GetError()));
  SDL_GL_MakeCurrent(window, context);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::string(version).find("OpenGL ES 3") == std::string::npos) {
    SDL_GL_DeleteContext(context);
    throw std::runtime_error(fmt::format("OpenGL ES 3.0 is needed; got {}", version ? version : "nothing"));
  }
  return context;
}

}  // namespace engine::sdl
