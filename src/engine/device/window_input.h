#pragma once
#include <array>
#include <cstdint>

namespace engine {

class Input;

/// Turns the window's raw events into the input service's pointer, key and text events: the mouse is pointer 0,
/// touch fingers take the lowest free pointer of the ten. Positions become drawable pixels with y up.
class WindowInput {
 public:
  explicit WindowInput(Input& input) : _input(input) {}

  /// An SDL_Event, as the window's onEvent hands it over.
  void OnEvent(const void* sdlEvent);

 private:
  int FingerSlot(int64_t finger, bool claim);

  Input& _input;
  std::array<int64_t, 10> _fingers{};  // the finger held by each pointer slot
  std::array<bool, 10> _used{};
};

}  // namespace engine
