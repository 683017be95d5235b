#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "framework/input/pointer.h"

namespace game {

/// What one pointer id is doing: contact, positions and movement in screen pixels. The input manager makes one per
/// id and feeds it; nobody replaces it.
class Touch final {
 public:
  bool Contact() const { return _contact; }
  glm::vec2 CurrentPosition() const { return _currentPosition; }
  /// Where the current or last press began.
  glm::vec2 InitPosition() const { return _initPosition; }
  /// Where the last press ended.
  glm::vec2 FinalPosition() const { return _finalPosition; }
  glm::vec2 Delta() const { return _delta; }
  /// Current position minus the press point.
  glm::vec2 AbsoluteDelta() const { return _absoluteDelta; }
  std::optional<float> Pressure() const { return _pressure; }

  /// Takes one reported value; a change of contact is a press or a release.
  void ApplyPointer(const Pointer& pointer);

  engine::Event<Touch*> Press, Hold, Release;

 private:
  bool _contact = false;
  glm::vec2 _currentPosition{0}, _initPosition{0}, _finalPosition{0}, _delta{0}, _absoluteDelta{0};
  std::optional<float> _pressure;
};

}  // namespace game
