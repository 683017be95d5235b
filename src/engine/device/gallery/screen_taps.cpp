/*
 * Turns the engine's pointer states into counted touches and at most one tap a frame. Reset marks
 * pointers already in contact as seen but uncounted, and Update passes over each of them until it
 * lifts and presses again. The results are rebuilt by each Update, so they must be read before the
 * next one.
 */
#include "engine/device/gallery/screen_taps.h"

#include "engine/canvas/canvas_system.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ScreenTaps::Reset() {
  const Input& input = Engine::Current().input();
  for (size_t i = 0; i < _states.size(); ++i) _states[i] = {input.Pointer(static_cast<int>(i)).contact, false};
  _down.clear();
  _tap.reset();
}

void ScreenTaps::Update() {
  const Input& input = Engine::Current().input();
  const glm::vec2 screen = input.ScreenSize();
  // A tap may wander a fortieth of the screen's shorter side, about a millimetre and a half on a phone.
  const float reach = 0.025f * std::min(screen.x, screen.y);
  _down.clear();
  _tap.reset();
  for (size_t i = 0; i < _states.size(); ++i) {
    const PointerState& p = input.Pointer(static_cast<int>(i));
    State& s = _states[i];
    if (p.contact && !s.contact) s = {true, true, false, p.position};
    if (p.contact && s.counted) {
      if (glm::distance(p.position, s.start) > reach) s.travelled = true;
      _down.push_back({static_cast<int>(i), p.position, p.delta, s.travelled});
    }
    if (!p.contact && s.contact && s.counted && !s.travelled) _tap = p.position;
    if (!p.contact) s = {};
  }
}

SceneObject* ScreenTaps::Hit(glm::vec2 screen, const std::vector<SceneObject*>& targets) {
  const std::vector<Component*> picked = Engine::Current().canvas().PickAll(screen);
  if (picked.empty()) return nullptr;
  // Climbs from the front-most element through its parents, so touching a button's label finds the
  // button. An unrelated element covering a target hides it.
  for (SceneObject* o = &picked.front()->GetSceneObject(); o; o = o->Parent())
    for (SceneObject* t : targets)
      if (t == o) return t;
  return nullptr;
}

}  // namespace engine
