#pragma once
#include <array>

#include "engine/core/describe.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "framework/input/pointer.h"

namespace game {

/// One touch action: once enabled, it delivers its pointer's value at each change, on the main thread.
class TouchAction final {
 public:
  void Enable() { _enabled = true; }
  bool Enabled() const { return _enabled; }

  engine::Event<const Pointer&> performed;

 private:
  friend class TouchControls;
  bool _enabled = false;
  Pointer _last;  // the value delivered last
};

/// The ten touch actions over the engine's input: action N follows pointer N - 1, and the mouse drives pointer 0. At
/// the input point of each frame, every enabled action whose pointer changed (contact, position, movement or
/// pressure) delivers the new value; so after a finger stops, its action delivers once more with a zero delta.
class TouchControls final : public engine::Object {
  DESCRIBED(TouchControls);

 public:
  static constexpr int kActions = 10;

  TouchControls();
  ~TouchControls() override;

  /// Action `index` + 1, for pointer `index`.
  TouchAction& Action(int index) { return _actions.at(static_cast<size_t>(index)); }

 private:
  void Poll();

  std::array<TouchAction, kActions> _actions;
};

}  // namespace game
