/*
 * Turns the pointer calls of the input manager into the element's own events and derives holds and
 * clicks from the press time. A press starts the timer, Tick advances it and may raise a hold, and
 * PointerUp resets the state and decides on a click. The events carry no arguments, so each
 * operation stores its data before raising, and subscribers read it through InputData().
 */
#include "framework/input/interactable.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "framework/input/touch.h"

namespace game {

void Interactable::SetActive(bool value) { GetSceneObject().SetActive(value); }

void Interactable::SetIsInteractable(bool value) {
  _isInteractable = value;
  OnInteractionAvailabilityChanged.Raise(value);
}

void Interactable::PointerEnter(const game::InputData& data) {
  if (!_isInteractable) return;
  _isMove = true;
  _inputData = data;
  OnPointerEnter.Raise();
}

void Interactable::PointerMove(const game::InputData& data) {
  if (!_isInteractable || !_isMove) return;
  _inputData = data;
  OnPointerMove.Raise();
}

void Interactable::PointerExit(const game::InputData& data) {
  if (!_isInteractable) return;
  _isMove = false;
  _inputData = data;
  OnPointerExit.Raise();
}

void Interactable::PointerDown(const game::InputData& data) {
  if (!_isInteractable) return;
  _pressTime = 0;
  _isPress = true;
  _isDrag = true;
  _inputData = data;
  OnPointerDown.Raise();
  // The flag prevents a second subscription when the element is pressed again without an exit in
  // between. After an ordinary release the handler stays armed; the next exit then finds no press
  // to end and just disarms it.
  if (!_exitHandleArmed) {
    OnPointerExit.Subscribe(this, &Interactable::PointerExitHandle);
    _exitHandleArmed = true;
  }
}

void Interactable::PointerExitHandle() {
  // The exit has just stored its data: the release happens where the pointer left.
  PointerUp(_inputData, false);
  OnPointerExit.Unsubscribe(this, &Interactable::PointerExitHandle);
  _exitHandleArmed = false;
}

void Interactable::PointerDrag(const game::InputData& data) {
  if (!_isInteractable || !_isDrag) return;
  _inputData = data;
  OnPointerDrag.Raise();
}

void Interactable::Tick() {
  if (!_isInteractable) return;
  if (_isPress) _pressTime += engine::Engine::Current().time.UnscaledDeltaTime();
  // _isHold limits a press to one hold. With the default of 1 second and frames of 0.25 seconds,
  // it is raised on the fourth tick after the press.
  if (!_isHold && _pressTime >= _holdThresholdTime) PointerHold(_inputData);
}

void Interactable::PointerHold(const game::InputData& data) {
  if (!_isInteractable) return;
  _isHold = true;
  _inputData = data;
  OnPointerHold.Raise();
}

void Interactable::PointerUp(const game::InputData& data, bool isOverlapped) {
  if (!_isInteractable || !_isPress) return;
  // The press time is copied because the state is reset before OnPointerUp is raised, while the
  // click test below still needs it.
  const float pressed = _pressTime;
  _isPress = _isHold = _isDrag = false;
  _pressTime = 0;
  _inputData = data;
  OnPointerUp.Raise();
  const bool near = data.Touch() && glm::length(data.Touch()->AbsoluteDelta()) <= _clickThresholdOffset;
  // With the default thresholds, a 0.3 second press released off the element after moving (3, 4)
  // pixels is a click, since the distance is exactly 5; at 6 pixels it is not. A release over the
  // element has no distance limit.
  if (pressed <= _clickThresholdTime && (isOverlapped || near)) PointerClick(data);
}

void Interactable::PointerClick(const game::InputData& data) {
  if (!_isInteractable) return;
  _inputData = data;
  OnPointerClick.Raise();
}

void Interactable::ClearOnPointerEnterEvent() { OnPointerEnter.Clear(); }
void Interactable::ClearOnPointerMoveEvent() { OnPointerMove.Clear(); }
void Interactable::ClearOnPointerExitEvent() {
  OnPointerExit.Clear();
  // Clearing removed PointerExitHandle as well, so the flag must drop too, or the next press would
  // not subscribe it again.
  _exitHandleArmed = false;
}
void Interactable::ClearOnPointerPressEvent() { OnPointerDown.Clear(); }
void Interactable::ClearOnPointerDragEvent() { OnPointerDrag.Clear(); }
void Interactable::ClearOnPointerHoldEvent() { OnPointerHold.Clear(); }
void Interactable::ClearOnPointerReleaseEvent() { OnPointerUp.Clear(); }
void Interactable::ClearOnPointerClickEvent() { OnPointerClick.Clear(); }

void Interactable::ClearAllPointerEvent() {
  ClearOnPointerEnterEvent();
  ClearOnPointerMoveEvent();
  ClearOnPointerExitEvent();
  ClearOnPointerPressEvent();
  ClearOnPointerReleaseEvent();
  ClearOnPointerDragEvent();
  ClearOnPointerHoldEvent();
  ClearOnPointerClickEvent();
}

}  // namespace game

DESCRIBE(game::Interactable, engine::Component, EDITOR_FIELD(_isInteractable), EDITOR_FIELD(_clickThresholdOffset),
         EDITOR_FIELD(_clickThresholdTime), EDITOR_FIELD(_holdThresholdTime), EDITOR_FIELD(_isPress),
         EDITOR_FIELD(_isHold), EDITOR_FIELD(_isMove), EDITOR_FIELD(_isDrag), EDITOR_FIELD(_pressTime),
         NAMESPACE("Implementations.Input"));
