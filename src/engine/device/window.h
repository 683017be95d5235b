#pragma once
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

class Engine;

/// The game's window: portrait, resizable, sized to fit the desktop, with an OpenGL ES 3.0 context that stays
/// current on the thread that opened it.
class Window {
 public:
  /// Throws std::runtime_error, in one line saying why, when there is no display or no GL. SDL's offscreen video
  /// driver counts as a display only when SDL_VIDEODRIVER asks for it.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  ~Window();

  /// Handles the waiting events: closing asks the engine to quit, minimising and restoring are the application's
  /// pause and resume. Every event also goes to onEvent.
  void PumpEvents(Engine& engine);
  /// Shows what was drawn since the last call.
  void Swap();
  /// The drawable size in pixels.
  int Width() const;
  int Height() const;
  bool IsMinimised() const;

  /// Each event as it is pumped, an SDL_Event, for the input service.
  Event<const void*> onEvent;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
