/*
 * Translates SDL mouse, finger, text and key events into calls on the input service, which queues
 * them for its next update. Mouse and finger positions arrive in different units, so each has its
 * own conversion to drawable pixels. Fingers carry SDL's own ids, and a slot table maps these to
 * small pointer numbers that stay the same from press to release.
 */
#include "engine/device/window_input.h"

#include <algorithm>
#include <optional>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "engine/input/input.h"

namespace engine {
namespace {

/// Window coordinates (y down) of the event's window to drawable pixels with y up.
glm::vec2 ToPixels(uint32_t windowId, float x, float y) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  // An id with no window behind it leaves the point as it came, neither scaled nor flipped.
  if (!window) return {x, y};
  int w = 1, h = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  // On high-density displays the drawable has more pixels than the window has coordinates. With a
  // 540x960 window and a 1080x1920 drawable both scales are 2, so (100, 240) becomes (200, 1920 -
  // 480) = (200, 1440).
  const float sx = static_cast<float>(dw) / static_cast<float>(std::max(1, w));
  const float sy = static_cast<float>(dh) / static_cast<float>(std::max(1, h));
  return {x * sx, static_cast<float>(dh) - y * sy};
}

/// Touch coordinates are fractions of the window, y down.
glm::vec2 FingerToPixels(uint32_t windowId, float fx, float fy) {
  // A finger event without a window id is measured against the window whose GL context is current.
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : SDL_GL_GetCurrentWindow();
  int dw = 1, dh = 1;
  if (window) SDL_GL_GetDrawableSize(window, &dw, &dh);
  return {fx * static_cast<float>(dw), (1 - fy) * static_cast<float>(dh)};
}

}  // namespace

// Looks for the finger among the used slots before claiming one, so a finger already known keeps
// its pointer. Only a press claims; a move or release of an unknown finger gets -1 and is dropped.
// With all ten slots taken a further press also gets -1, and so do its later moves.
int WindowInput::FingerSlot(int64_t finger, bool claim) {
  for (size_t i = 0; i < _fingers.size(); ++i)
    if (_used[i] && _fingers[i] == finger) return static_cast<int>(i);
  if (!claim) return -1;
  for (size_t i = 0; i < _fingers.size(); ++i)
    if (!_used[i]) {
      _used[i] = true;
      _fingers[i] = finger;
      return static_cast<int>(i);
    }
  return -1;
}

void WindowInput::OnEvent(const void* sdlEvent) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events too; SDL's mouse copies of them would press pointer 0 twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        _input.PointerDown(0,
                           ToPixels(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      } else {
        _input.PointerUp(0,
                         ToPixels(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      _input.PointerMove(0,
                         ToPixels(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN: {
      const int slot = FingerSlot(e.tfinger.fingerId, true);
      if (slot >= 0)
        _input.PointerDown(slot, FingerToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y),
                           e.tfinger.pressure > 0 ? std::optional<float>(e.tfinger.pressure) : std::nullopt);
      break;
    }
    case SDL_FINGERMOTION: {
      const int slot = FingerSlot(e.tfinger.fingerId, false);
      if (slot >= 0)
        _input.PointerMove(slot, FingerToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y),
                           e.tfinger.pressure > 0 ? std::optional<float>(e.tfinger.pressure) : std::nullopt);
      break;
    }
    case SDL_FINGERUP: {
      const int slot = FingerSlot(e.tfinger.fingerId, false);
      if (slot < 0) break;
      // The slot is free for the next finger from here on; the local copy still names the pointer
      // to release.
      _used[static_cast<size_t>(slot)] = false;
      _input.PointerUp(slot, FingerToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_TEXTINPUT:
      _input.Text(e.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Key repeats from holding a key down are not new presses.
      if (e.key.repeat) break;
      _input.Key(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

}  // namespace engine
