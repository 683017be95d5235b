#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/transform.h"
#include "framework/input/input_data.h"
#include "ui/elements/ui_element.h"

namespace game {

class DataManager;
class InputManager;

/// Turns the model whose transform is published under `_previewTransformKey` about the world up axis as a finger
/// drags across this element; released, the model spins on and slows down, and after `_delayToReturns` seconds of
/// rest it eases back to its rest pose. Turns are in degrees per frame.
class InteractableRotator final : public UiElement {
  DESCRIBED(InteractableRotator);

 public:
  void Construct(DataManager& dataManager, InputManager& inputManager);
  void OnPlayerPreviewTransformChangedHandler(engine::Object* previewTransform);
  void OnPointerDownHandler() { _touch = true; }
  void OnPointerUpHandler(const game::InputData&) { _touch = false; }

  engine::Transform* PreviewTransform() const { return _previewPlayerTransform.Get(); }

 protected:
  void Enable() override;
  void Disable() override;
  void Tick() override;
  void Destroyed() override;

 private:
  void TakeTransform(engine::Transform* transform);
  void ResetRotation();
  void Turn(float degrees);
  engine::Async<> BindPointerUpWhenConstructed();

  std::string _previewTransformKey;
  float _rotationSpeed = 10;    // degrees per unit of horizontal finger movement
  float _maxSpeed = 3;          // degrees a frame at most while dragging
  float _inertiaDecay = 0.95f;  // spin kept from frame to frame after release
  float _returnSpeed = 2;       // fraction per second of the way back to the rest pose
  float _delayToReturns = 2;    // seconds of rest before turning back
  bool _autoRotate = false;
  float _autoRotateSpeed = 2;  // degrees a frame

  engine::Ref<DataManager> _dataManager;
  engine::Ref<InputManager> _inputManager;
  engine::Ref<engine::Transform> _previewPlayerTransform;
  glm::vec3 _initialRotation{0};  // Euler angles, degrees
  glm::vec3 _currentVelocity{0};  // the last frame's turn in degrees, in x
  float _timer = 0;               // seconds
  bool _touch = false;
  bool _isConstructed = false;
  bool _pointerUpBound = false;
};

}  // namespace game
