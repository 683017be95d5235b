/*
 * Polls the engine's pointers at its input event and delivers the values that differ from the last
 * delivered one. The constructor subscribes Poll and the destructor removes it, if an engine still
 * exists.
 */
#include "framework/input/touch_controls.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace game {
namespace {
bool Same(const Pointer& a, const Pointer& b) {
  return a.Contact == b.Contact && a.Position == b.Position && a.Delta == b.Delta && a.Pressure == b.Pressure;
}
}  // namespace

TouchControls::TouchControls() { engine::Engine::Current().onInput.Subscribe(this, &TouchControls::Poll); }

TouchControls::~TouchControls() {
  if (engine::Engine::HasCurrent()) engine::Engine::Current().onInput.Unsubscribe(this, &TouchControls::Poll);
}

void TouchControls::Poll() {
  const engine::Input& input = engine::Engine::Current().input();
  for (int i = 0; i < kActions; ++i) {
    TouchAction& action = _actions[static_cast<size_t>(i)];
    if (!action._enabled) continue;
    const engine::PointerState& state = input.Pointer(i);
    Pointer value;
    value.Contact = state.contact;
    value.Position = state.position;
    value.Delta = state.delta;
    // A pressure of 0 is left empty, so it compares equal to no pressure at all.
    if (state.pressure && *state.pressure > 0) value.Pressure = state.pressure;
    if (Same(value, action._last)) continue;
    // Stored before raising, so the next poll compares with this value. An untouched pointer at
    // the origin equals the initial value and delivers nothing.
    action._last = value;
    action.performed.Raise(value);
  }
}

}  // namespace game

DESCRIBE(game::TouchControls, engine::Object, NAMESPACE("Implementations.Input"));
