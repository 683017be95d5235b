/*
 * Answers where on the screen a target lies and whether a touch there would get to it, and makes
 * up random gestures. Positions are in pixels: the centre of a canvas element's rectangle, or
 * another object's position projected through the main camera. What lies under a pixel is asked of
 * the game's input manager first, and Reaches falls back on the engine's canvas for screens that
 * the game does not handle. Nothing here presses anything; the caller passes the points on to the
 * engine's input.
 */
#include "touches.h"

#include <vector>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect.h"
#include "engine/core/injection.h"
#include "engine/device/gallery/gallery_picker.h"
#include "engine/device/gallery/image_cropper.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/input/input_manager.h"
#include "match/control/joystick.h"
#include "target.h"
#include "ui/elements/button.h"
#include "ui/screens/abstract_screen.h"

namespace playtest {
namespace {

/// The scene object that a target names: the object itself, a component's object, or what a reference field
/// holds (a path).
engine::SceneObject* ObjectOf(engine::Engine& engine, const std::string& text) {
  Target t = FindTarget(engine, text);
  if (!t.object) return nullptr;
  // A dot means that the target ends in a field. Its value must be a string, taken as the path of
  // an object in the world; a number, list or other value gives null.
  if (text.find('.') != std::string::npos) {
    if (!t.value.is_string()) return nullptr;
    return engine.world().Find(t.value.get<std::string>());
  }
  if (auto* o = dynamic_cast<engine::SceneObject*>(t.object)) return o;
  // A bare class name finds a component, which stands for the object it sits on.
  if (auto* c = dynamic_cast<engine::Component*>(t.object)) return &c->GetSceneObject();
  return nullptr;
}

// True for the same object and for an ancestor and its descendant, in either order; siblings are
// not related. This lets a label inside a button, or a panel around it, stand for the button that
// was hit.
bool Related(const engine::SceneObject& a, const engine::SceneObject& b) {
  for (const engine::SceneObject* o = &a; o; o = o->Parent())
    if (o == &b) return true;
  for (const engine::SceneObject* o = &b; o; o = o->Parent())
    if (o == &a) return true;
  return false;
}

/// Calls `visit` with every active scene object of the world.
template <typename F>
void VisitActive(engine::Engine& engine, F&& visit) {
  for (auto& scene : engine.world().Scenes())
    for (auto& root : scene->Roots())
      root->Visit([&](engine::SceneObject& o) {
        if (o.IsActiveInHierarchy()) visit(o);
      });
}

// These screens read touches themselves, so looking for the game's buttons would miss them.
// AnyTappable and Screens ask here as well.
bool EngineScreenOpen(engine::SceneObject& o) {
  const auto* picker = o.GetComponent<engine::GalleryPicker>();
  const auto* cropper = o.GetComponent<engine::ImageCropper>();
  return (picker && picker->IsOpen()) || (cropper && cropper->IsOpen());
}

}  // namespace

// Null when there is no injector, no input manager or nothing under the pixel; callers treat all
// three as no hit.
game::Interactable* Touches::PickAt(glm::vec2 pixel) const {
  engine::Resolver* resolver = _engine.world().injector;
  auto* manager = resolver ? resolver->Get<game::InputManager>() : nullptr;
  return manager ? manager->Pick(pixel) : nullptr;
}

// Empty when the target has no object, or when it has no rectangle and the camera cannot place it.
// A value does not mean that the point is on the screen or uncovered.
std::optional<glm::vec2> Touches::Centre(const std::string& target) const {
  engine::SceneObject* object = ObjectOf(_engine, target);
  if (!object) return std::nullopt;
  if (const auto* rect = object->GetComponent<engine::Rect>()) {
    const engine::PixelRect r = rect->ScreenRect();
    return (r.min + r.max) * 0.5f;
  }
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const glm::vec2 screen = _engine.canvas().ScreenSize();
  const glm::vec4 clip = camera->ProjectionMatrix(screen.x / screen.y) * camera->ViewMatrix() *
                         glm::vec4(object->GetTransform().Position(), 1);
  // Such a point is not in front of the camera, and dividing by w would put it at a false place on
  // the screen.
  if (clip.w <= 0) return std::nullopt;
  // Dividing by w gives -1 to 1 across the view, then 0 to 1, then pixels: x = 0.5 on a screen
  // 1000 wide becomes 0.75 and so 750.
  return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
}

bool Touches::Reaches(const std::string& target) const {
  engine::SceneObject* object = ObjectOf(_engine, target);
  const auto centre = Centre(target);
  if (!object || !centre || !object->IsActiveInHierarchy()) return false;
  // Once the game reports a hit, its answer is final: one that is disabled or unrelated means no,
  // and the canvas below is not asked.
  if (const game::Interactable* hit = PickAt(*centre))
    return hit->IsInteractable() && Related(hit->GetSceneObject(), *object);
  // The engine's own screens (the gallery's picker and cropper) read touches themselves: a touch reaches what the
  // front-most canvas element under it belongs to.
  const std::vector<engine::Component*> ui = _engine.canvas().PickAll(*centre);
  if (ui.empty()) return false;
  // Stricter than Related: the element hit must be the target or lie inside it. Hitting a parent
  // of the target does not count.
  for (const engine::SceneObject* o = &ui.front()->GetSceneObject(); o; o = o->Parent())
    if (o == object) return true;
  return false;
}

Touches::Gesture Touches::NextGesture() {
  const glm::vec2 screen = _engine.canvas().ScreenSize();
  std::uniform_real_distribution<float> x(0, screen.x), y(0, screen.y), unit(0, 1);
  std::uniform_int_distribution<int> pointer(0, 2), frames(1, 30);
  // Starts as a random point for one of three pointers, lasting 1 to 30 frames. Braces fix the
  // order of these draws.
  Gesture g{pointer(_random), {x(_random), y(_random)}, {}, frames(_random)};
  if (unit(_random) < 0.5f) {
    // Aim at an active UI interactable.
    std::vector<glm::vec2> buttons;
    for (auto& scene : _engine.world().Scenes())
      for (auto& root : scene->Roots())
        root->Visit([&](engine::SceneObject& o) {
          if (!o.IsActiveInHierarchy() || !o.GetComponent<game::Interactable>()) return;
          if (const auto* rect = o.GetComponent<engine::Rect>()) {
            const engine::PixelRect r = rect->ScreenRect();
            buttons.push_back((r.min + r.max) * 0.5f);
          }
        });
    // With no candidates the random start stays. The check is also needed because size() - 1 would
    // wrap around on an empty list.
    if (!buttons.empty()) g.from = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(_random)];
  }
  // Half the gestures are taps in place, the others drags.
  g.to = unit(_random) < 0.5f ? g.from : glm::vec2(x(_random), y(_random));
  return g;
}

}  // namespace playtest

namespace playtest {

// True when an engine screen is open, or when the centre of some enabled button or joystick gets
// the touch itself. Other kinds of interactable do not count.
bool Touches::AnyTappable() const {
  const glm::vec2 screen = _engine.canvas().ScreenSize();
  bool found = false;
  VisitActive(_engine, [&](engine::SceneObject& o) {
    // The visit cannot be broken off, so the remaining objects are passed over; without this a
    // later one could set found back to false.
    if (found) return;
    if (EngineScreenOpen(o)) {
      found = true;
      return;
    }
    game::Interactable* pressable = o.GetComponent<game::Button>();
    if (!pressable) pressable = o.GetComponent<game::Joystick>();
    const auto* rect = o.GetComponent<engine::Rect>();
    if (!pressable || !rect || !pressable->IsInteractable()) return;
    const engine::PixelRect r = rect->ScreenRect();
    const glm::vec2 centre = (r.min + r.max) * 0.5f;
    // A centre off the screen cannot be touched; one exactly on the edge still counts.
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return;
    // A button covered by something unrelated leaves found false, and the search goes on.
    if (const game::Interactable* hit = PickAt(centre)) found = Related(hit->GetSceneObject(), o);
  });
  return found;
}

// Scene names, each with a blank after it, then "/Name" for each open screen, as in "Main /Shop".
// Monkey compares the whole text with that of its previous look and puts it in its reports.
std::string Touches::Screens() const {
  std::string text;
  for (auto& scene : _engine.world().Scenes()) text += scene->Name() + " ";
  VisitActive(_engine, [&](engine::SceneObject& o) {
    if (o.GetComponent<game::AbstractScreen>() || EngineScreenOpen(o)) text += "/" + o.Name();
  });
  return text;
}

}  // namespace playtest
