/*
 * Turns the values of the touch actions into enter, exit, press, drag and release calls on
 * interactables. Construct fetches the picking camera and Initialize subscribes a handler per
 * action; from then on each delivered value runs UpdateTouch. Three maps by pointer id carry state
 * between values: the current and previous interactables follow the pointer, while the selected
 * one stays fixed from one press to the next. For press, drag and release the manager raises its
 * own event before it calls the interactable; its move event comes after any exit and enter.
 */
#include "framework/input/input_manager.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "framework/data/data_manager.h"

namespace game {

InputManager::InputManager() : _touchControls(std::make_unique<TouchControls>()) {}

void InputManager::Construct(DataManager& dataManager) {
  _camera = dataManager.GetData<engine::Camera>(CameraId, this, &InputManager::OnCameraChangeHandler);
}

// A value that is not a camera becomes null here, and picking then depends on the main camera
// alone.
void InputManager::OnCameraChangeHandler(engine::Object* value) { _camera = dynamic_cast<engine::Camera*>(value); }

void InputManager::Initialize() {
  // Each lambda copies its index, which serves as the pointer id. Enabling just sets a flag and
  // values arrive when the controls poll, so the records made below exist before UpdateTouch looks
  // them up with at().
  for (int i = 0; i < TouchControls::kActions; ++i)
    _touchControls->Action(i).performed.Subscribe(engine::Delegate<void(const Pointer&)>::FromFunction(
        [this, i](const Pointer& pointer) { UpdateTouch(pointer, i); }));
  for (int i = 0; i < TouchControls::kActions; ++i) _touchControls->Action(i).Enable();
  // One record more than there are actions: id 10 is never fed and keeps its initial state.
  for (int id = 0; id <= TouchControls::kActions; ++id) {
    _touches[id] = std::make_unique<Touch>();
    _isPointerDown[id] = false;
  }
}

// The order matters: receivers read the touch record through the event data, so it is updated
// first, and PointerMove must set the current interactable before PointerDown selects it. Contact
// values of false, true, true, false give, besides the moves, nothing, a press, a drag and a
// release.
void InputManager::UpdateTouch(const Pointer& pointer, int inputId) {
  _touches.at(inputId)->ApplyPointer(pointer);
  PointerMove(pointer, inputId);
  const bool down = _isPointerDown.at(inputId);
  if (!down && pointer.Contact) {
    PointerDown(pointer, inputId);
  } else if (down && pointer.Contact) {
    PointerDrag(pointer, inputId);
  } else if (down) {
    PointerUp(pointer, inputId);
  }
}

Interactable* InputManager::Pick(glm::vec2 position) const {
  engine::Engine& e = engine::Engine::Current();
  // Only the first canvas hit counts, but its parents are searched too, so a label inside a button
  // finds the button.
  e.canvas().PickAll(position, _picked);
  if (!_picked.empty())
    if (Interactable* hit = _picked.front()->GetSceneObject().GetComponentInParent<Interactable>()) return hit;
  // A UI element without an interactable does not hide what lies behind it.
  if (Interactable* hit = PickPhysics(_camera.Get(), position)) return hit;
  // The main camera gets its try even when the first ray struck something, if that object had no
  // interactable.
  return PickPhysics(engine::Camera::Main(), position);
}

Interactable* InputManager::PickPhysics(const engine::Camera* camera, glm::vec2 position) const {
  if (!camera) return nullptr;
  engine::Engine& e = engine::Engine::Current();
  const engine::Ray ray = camera->ScreenPointToRay(position, e.canvas().ScreenSize());
  const auto hit = e.physics().Raycast(ray.origin, ray.direction);
  if (!hit) return nullptr;
  // A collider with a rigidbody stands for the body's object. The interactable must sit on that
  // very object, since parents are not searched here.
  const engine::SceneObject& struck =
      hit->rigidbody ? hit->rigidbody->GetSceneObject() : hit->collider->GetSceneObject();
  return struck.GetComponent<Interactable>();
}

bool InputManager::ScrollingUnder(glm::vec2 position) const {
  engine::Engine::Current().canvas().PickAll(position, _picked);
  for (engine::Component* c : _picked) {
    const auto* scroll = c->GetSceneObject().GetComponentInParent<engine::ScrollRect>();
    // The limit is strict: a velocity of (0.6, 0.8) has length 1 and does not count as scrolling.
    if (scroll && glm::length(scroll->Velocity()) > 1) return true;
  }
  return false;
}

void InputManager::PointerMove(const Pointer& pointer, int inputId) {
  Touch* touch = _touches.at(inputId).get();
  Interactable* hit = Pick(pointer.Position);
  auto current = _currentInteractables.find(inputId);
  if (current == _currentInteractables.end()) {
    // The first value of an id has nothing to leave, so both maps get the same interactable and no
    // exit is sent.
    _previousInteractables[inputId] = hit;
    _currentInteractables[inputId] = hit;
    if (hit) hit->PointerEnter(InputData(pointer, touch, hit));
  } else if (current->second.Get() != hit) {
    Interactable* previous = current->second.Get();
    _previousInteractables[inputId] = previous;
    current->second = hit;
    // The maps are already updated when the exit runs, and its data names the interactable now
    // under the pointer, not the one being left.
    if (previous) previous->PointerExit(InputData(pointer, touch, hit));
    // The exit may have run any code: look the current entry up again.
    if (Interactable* now = Find(_currentInteractables, inputId)) now->PointerEnter(InputData(pointer, touch, now));
  }
  OnPointerMove.Raise(InputData(pointer, touch, Find(_currentInteractables, inputId)));
}

void InputManager::PointerDown(const Pointer& pointer, int inputId) {
  if (_isPointerDown.at(inputId)) return;
  _isPointerDown[inputId] = true;
  Interactable* current = Find(_currentInteractables, inputId);
  // Drags and the release go to this selection, even after the pointer has moved off it.
  _selectedInteractables[inputId] = current;
  const InputData data(pointer, _touches.at(inputId).get(), current);
  OnPointerDown.Raise(data);
  if (Interactable* target = data.Interactable()) target->PointerDown(data);
}

void InputManager::PointerDrag(const Pointer& pointer, int inputId) {
  if (!_isPointerDown.at(inputId)) return;
  const InputData data(pointer, _touches.at(inputId).get(), Find(_selectedInteractables, inputId));
  OnPointerDrag.Raise(data);
  if (Interactable* target = data.Interactable()) target->PointerDrag(data);
}

void InputManager::PointerUp(const Pointer& pointer, int inputId) {
  if (!_isPointerDown.at(inputId)) return;
  _isPointerDown[inputId] = false;
  Interactable* selected = Find(_selectedInteractables, inputId);
  const InputData data(pointer, _touches.at(inputId).get(), selected);
  OnPointerUp.Raise(data);
  // Pressing A and releasing over B gives false, yet A still receives the release. If A already
  // released itself when the pointer left, it ignores this second one.
  bool isOverlapped = Find(_selectedInteractables, inputId) == Find(_currentInteractables, inputId);
  if (ScrollingUnder(pointer.Position)) isOverlapped = false;
  if (Interactable* target = data.Interactable()) target->PointerUp(data, isOverlapped);
}

Touch* InputManager::GetTouch(int inputId) const {
  auto it = _touches.find(inputId);
  return it == _touches.end() ? nullptr : it->second.get();
}

Interactable* InputManager::Find(const Interactables& map, int inputId) {
  auto it = map.find(inputId);
  return it == map.end() ? nullptr : it->second.Get();
}

Interactable* InputManager::GetPreviousInteractable(int inputId) const { return Find(_previousInteractables, inputId); }
Interactable* InputManager::GetCurrentInteractable(int inputId) const { return Find(_currentInteractables, inputId); }
Interactable* InputManager::GetSelectedInteractable(int inputId) const { return Find(_selectedInteractables, inputId); }

}  // namespace game

DESCRIBE(game::InputManager, engine::Object, INJECT(Construct), NAMESPACE("Implementations.Input"));
