/*
 * Turns a model that is published through the data manager, following one finger's horizontal
 * movement. The pointer handlers only set a touch flag; Tick reads it and picks what moves the
 * model in that frame: automatic turning, the drag, the spin after release or the way back to
 * rest. Enabling may come before construction, so listening for the release waits until both have
 * happened.
 */
#include "ui/preview/interactable_rotator.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "framework/data/data_manager.h"
#include "framework/input/input_manager.h"
#include "framework/input/touch.h"

namespace game {

// The handler passed to GetData takes over any transform published later, until Destroyed removes
// it. Setting the flag ends the wait in BindPointerUpWhenConstructed, so the input manager must be
// stored by then.
void InteractableRotator::Construct(DataManager& dataManager, InputManager& inputManager) {
  _dataManager = engine::Ref<DataManager>(&dataManager);
  _inputManager = engine::Ref<InputManager>(&inputManager);
  TakeTransform(dataManager.GetData<engine::Transform>(_previewTransformKey, this,
                                                       &InteractableRotator::OnPlayerPreviewTransformChangedHandler));
  _isConstructed = true;
}

void InteractableRotator::OnPlayerPreviewTransformChangedHandler(engine::Object* previewTransform) {
  TakeTransform(dynamic_cast<engine::Transform*>(previewTransform));
}

// Null is accepted and leaves nothing to turn until another transform arrives.
void InteractableRotator::TakeTransform(engine::Transform* transform) {
  _previewPlayerTransform = engine::Ref<engine::Transform>(transform);
  _initialRotation = glm::vec3(0);
  ResetRotation();
}

void InteractableRotator::ResetRotation() {
  if (engine::Transform* model = _previewPlayerTransform.Get())
    model->SetRotation(glm::quat(glm::radians(_initialRotation)));
}

// Multiplying from the left turns about the fixed Y axis, not the model's own, which may be
// tilted.
void InteractableRotator::Turn(float degrees) {
  if (engine::Transform* model = _previewPlayerTransform.Get())
    model->SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * model->Rotation());
}

void InteractableRotator::Enable() {
  OnPointerDown.Subscribe(this, &InteractableRotator::OnPointerDownHandler);
  ResetRotation();
  UiElement::Enable();
  BindPointerUpWhenConstructed();
}

engine::Async<> InteractableRotator::BindPointerUpWhenConstructed() {
  const engine::CancelToken token = WhileEnabled();
  while (!_isConstructed) co_await engine::NextFrame(token);
  // The flag keeps a second wait from subscribing twice and tells Disable whether there is a
  // subscription to remove.
  if (_pointerUpBound || !_inputManager) co_return;
  _inputManager->OnPointerUp.Subscribe(this, &InteractableRotator::OnPointerUpHandler);
  _pointerUpBound = true;
}

void InteractableRotator::Disable() {
  OnPointerDown.Unsubscribe(this, &InteractableRotator::OnPointerDownHandler);
  if (_pointerUpBound) {
    if (InputManager* input = _inputManager.Get())
      input->OnPointerUp.Unsubscribe(this, &InteractableRotator::OnPointerUpHandler);
    _pointerUpBound = false;
  }
  // The release is no longer heard from here on, so a drag in progress has to be ended by hand.
  _touch = false;
  ResetRotation();
  UiElement::Disable();
}

void InteractableRotator::Destroyed() {
  if (DataManager* data = _dataManager.Get())
    data->UnsubscribeToDataUpdates<engine::Transform>(_previewTransformKey, this,
                                                      &InteractableRotator::OnPlayerPreviewTransformChangedHandler);
  UiElement::Destroyed();
}

void InteractableRotator::Tick() {
  UiElement::Tick();
  if (_autoRotate) {
    Turn(_autoRotateSpeed);
    return;
  }
  if (_touch) {
    _timer = _delayToReturns;
    const Touch* touch = _inputManager ? _inputManager->GetTouch(0) : nullptr;
    const float d = touch ? touch->Delta().x : 0;
    // A movement of 0.5 at speed 10 asks for 5 degrees, is held to 3 and turns the model by -3. A
    // resting finger gives 0, so letting go after a pause leaves no spin.
    const float turn = -std::clamp(d * _rotationSpeed, -_maxSpeed, _maxSpeed);
    Turn(turn);
    _currentVelocity = {turn, 0, 0};
  }
  // From 3 degrees a frame with a decay of 0.95, the spin lasts about 77 frames. Its early return
  // holds the timer, so the delay counts only once the spin has faded.
  if (glm::length(_currentVelocity) > 0.06f && !_touch) {
    Turn(_currentVelocity.x);
    _currentVelocity *= _inertiaDecay;
    return;
  }
  _timer -= engine::Engine::Current().time.DeltaTime();
  if (_timer <= 0 && !_touch) {
    if (engine::Transform* model = _previewPlayerTransform.Get()) {
      // Each frame covers a share of the angle that is left, so the return slows near rest. The
      // clamp stops a long frame from overshooting: at speed 2, one of more than half a second.
      const float t = std::clamp(engine::Engine::Current().time.DeltaTime() * _returnSpeed, 0.0f, 1.0f);
      model->SetRotation(glm::slerp(model->Rotation(), glm::quat(glm::radians(_initialRotation)), t));
    }
  }
}

}  // namespace game

DESCRIBE(game::InteractableRotator, game::UiElement, NAMESPACE("Implementations.UI.Preview"),
         EDITOR_FIELD(_previewTransformKey), EDITOR_FIELD(_rotationSpeed), EDITOR_FIELD(_maxSpeed),
         EDITOR_FIELD(_inertiaDecay), EDITOR_FIELD(_returnSpeed), EDITOR_FIELD(_delayToReturns),
         EDITOR_FIELD(_autoRotate), EDITOR_FIELD(_autoRotateSpeed), INJECT(Construct));
