/*
 * Collects raw events in queues and applies them together in Update, so state changes at one point
 * in the frame. Pointer events run in arrival order over the persistent pointer states, after
 * which deltas are taken against the positions saved at the start. Text and keys have queues of
 * their own; ids outside the pointer range are dropped on entry.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::PointerDown(int id, glm::vec2 position, std::optional<float> pressure) {
  if (id >= 0 && id < kMaxPointers) _events.push_back({Event::Down, id, position, pressure});
}
void Input::PointerMove(int id, glm::vec2 position, std::optional<float> pressure) {
  if (id >= 0 && id < kMaxPointers) _events.push_back({Event::Move, id, position, pressure});
}
void Input::PointerUp(int id, glm::vec2 position) {
  if (id >= 0 && id < kMaxPointers) _events.push_back({Event::Up, id, position, std::nullopt});
}
void Input::Text(std::string utf8) { _pendingText += utf8; }
void Input::Key(const std::string& name, bool down) { _pendingKeys.emplace_back(name, down); }

void Input::Update() {
  for (size_t i = 0; i < _pointers.size(); ++i) _lastPosition[i] = _pointers[i].position;
  // A press and its release within one frame still show as one frame of contact: the release waits a frame.
  std::vector<Event> later;
  std::array<bool, kMaxPointers> pressedNow{};
  for (const Event& e : _events) {
    PointerState& p = _pointers[static_cast<size_t>(e.id)];
    switch (e.kind) {
      case Event::Down:
        p.contact = true;
        p.position = e.position;
        // A new press starts with no movement, otherwise the delta would include the jump from
        // where the pointer was last seen.
        _lastPosition[static_cast<size_t>(e.id)] = e.position;
        p.pressure = e.pressure;
        pressedNow[static_cast<size_t>(e.id)] = true;
        break;
      case Event::Move:
        p.position = e.position;
        if (e.pressure) p.pressure = e.pressure;
        break;
      case Event::Up:
        // Down and Up queued before frame 5 give contact in frame 5; the Up goes to the queue for
        // frame 6.
        if (pressedNow[static_cast<size_t>(e.id)]) {
          later.push_back(e);
          break;
        }
        p.position = e.position;
        p.contact = false;
        p.pressure.reset();
        break;
    }
  }
  // Held-back releases now head the queue, ahead of whatever arrives before the next update.
  _events = std::move(later);
  for (size_t i = 0; i < _pointers.size(); ++i) _pointers[i].delta = _pointers[i].position - _lastPosition[i];
  _typed = std::move(_pendingText);
  // A moved-from string has no guaranteed content, so it is emptied explicitly.
  _pendingText.clear();
  _pressed.clear();
  for (auto& [name, down] : _pendingKeys) {
    auto it = std::find(_held.begin(), _held.end(), name);
    // A second down for a held key is ignored. Down and up within one update still list the key as
    // pressed, though it is no longer held.
    if (down && it == _held.end()) {
      _held.push_back(name);
      _pressed.push_back(name);
    } else if (!down && it != _held.end()) {
      _held.erase(it);
    }
  }
  _pendingKeys.clear();
}

bool Input::IsKeyDown(const std::string& name) const {
  return std::find(_held.begin(), _held.end(), name) != _held.end();
}

}  // namespace engine
