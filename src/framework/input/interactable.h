#pragma once
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/input/input_data.h"

namespace game {

/// Receives the pointer events of the input manager for the pointer over it or pressing it, and turns them into its
/// own events; it decides what counts as a hold and a click. Base of every UI element and of the joystick:
/// subclasses override the operations and call the base.
class Interactable : public engine::Component {
  DESCRIBED(Interactable);

 public:
  bool IsInteractable() const { return _isInteractable; }
  /// The data of the last pointer operation handled.
  const game::InputData& InputData() const { return _inputData; }

  /// Activates or deactivates this component's scene object.
  virtual void SetActive(bool value);
  /// Raises OnInteractionAvailabilityChanged even when the value does not change.
  virtual void SetIsInteractable(bool value);

  // Called by the input manager; every one does nothing while not interactable.
  virtual void PointerEnter(const game::InputData& data);
  /// Only while the pointer is over the element. The input manager never calls it.
  virtual void PointerMove(const game::InputData& data);
  virtual void PointerExit(const game::InputData& data);
  /// Starts a press; leaving the element while pressed then releases it (exit-as-release).
  virtual void PointerDown(const game::InputData& data);
  /// Only while pressed.
  virtual void PointerDrag(const game::InputData& data);
  virtual void PointerHold(const game::InputData& data);
  /// Ends a press. `isOverlapped`: released over the element it pressed, with no fast scroll view under it.
  virtual void PointerUp(const game::InputData& data, bool isOverlapped);
  virtual void PointerClick(const game::InputData& data);

  virtual void ClearOnPointerEnterEvent();
  virtual void ClearOnPointerMoveEvent();
  /// Also drops an armed exit-as-release.
  virtual void ClearOnPointerExitEvent();
  virtual void ClearOnPointerPressEvent();
  virtual void ClearOnPointerDragEvent();
  virtual void ClearOnPointerHoldEvent();
  virtual void ClearOnPointerReleaseEvent();
  virtual void ClearOnPointerClickEvent();
  /// Every pointer event; OnInteractionAvailabilityChanged keeps its subscribers.
  virtual void ClearAllPointerEvent();

  engine::Event<> OnPointerEnter, OnPointerMove, OnPointerExit, OnPointerDown, OnPointerDrag, OnPointerHold,
      OnPointerUp, OnPointerClick;
  engine::Event<bool> OnInteractionAvailabilityChanged;

 protected:
  /// Runs the hold timer; an override that does not call it has none.
  void Tick() override;
  void Enable() override {}
  void Disable() override {}

 private:
  void PointerExitHandle();

  bool _isInteractable = true;
  float _clickThresholdOffset = 5;   // pixels between press and release that still allow a click off the element
  float _clickThresholdTime = 0.5f;  // seconds: the longest press that is a click
  float _holdThresholdTime = 1;      // seconds of press at which a hold is raised
  bool _isPress = false;
  bool _isHold = false;  // the current press has raised its hold
  bool _isMove = false;  // the pointer is over the element
  bool _isDrag = false;  // drags are taken
  float _pressTime = 0;  // seconds of unscaled time since the press
  game::InputData _inputData;
  bool _exitHandleArmed = false;  // PointerExitHandle is among OnPointerExit's subscribers
};

}  // namespace game
