#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One pointer as the game sees it in this frame. Positions in screen pixels, y up.
struct PointerState {
  bool contact = false;
  glm::vec2 position{0};
  /// Movement since the last frame; zero in a frame in which the pointer did not move.
  glm::vec2 delta{0};
  std::optional<float> pressure;
};

/// Touches and keys. The window (or a test tool) queues raw events; the engine applies them at the input point of
/// each frame, so every reader in a frame sees the same state. Ten touches; the mouse is pointer 0.
class Input {
 public:
  static constexpr int kMaxPointers = 10;

  // Raw events, in any order during a frame.
  void PointerDown(int id, glm::vec2 position, std::optional<float> pressure = std::nullopt);
  void PointerMove(int id, glm::vec2 position, std::optional<float> pressure = std::nullopt);
  void PointerUp(int id, glm::vec2 position);
  void Text(std::string utf8);
  void Key(const std::string& name, bool down);

  /// Applies the queued events; called by the engine once a frame.
  void Update();

  const PointerState& Pointer(int id) const { return _pointers.at(static_cast<size_t>(id)); }
  /// Text typed in this frame.
  const std::string& TypedText() const { return _typed; }
  bool IsKeyDown(const std::string& name) const;
  /// Keys that went down in this frame.
  const std::vector<std::string>& KeysPressed() const { return _pressed; }
  glm::vec2 ScreenSize() const { return _screen; }
  void SetScreenSize(glm::vec2 size) { _screen = size; }

 private:
  struct Event {
    enum Kind { Down, Move, Up } kind;
    int id;
    glm::vec2 position;
    std::optional<float> pressure;
  };
  std::vector<Event> _events;
  std::array<PointerState, kMaxPointers> _pointers{};
  std::array<glm::vec2, kMaxPointers> _lastPosition{};
  std::string _pendingText, _typed;
  std::vector<std::pair<std::string, bool>> _pendingKeys;
  std::vector<std::string> _held, _pressed;
  glm::vec2 _screen{1080, 1920};
};

}  // namespace engine
