#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class AnimationFollowCore;
class DeviceAttribute;
class InputAxisController;
class InputManager;
class RecoilController;
class TargetFollowController;
class Unit;

/// The player's one-thumb control: while the joystick is held, vertical drags of pointer 0 turn the aiming arm,
/// faster drags disproportionately faster; lifting the thumb fires the held device. It also asks for a reload
/// whenever the device needs one.
class PlayerController final : public engine::Component {
  DESCRIBED(PlayerController);

 public:
  void Construct(InputManager& inputManager) { _inputManager = &inputManager; }

  bool ControlActive() const { return _controlActive; }
  float CurrentSpeedMultiplier() const { return _currentSpeedMultiplier; }

 private:
  void Awake() override;
  void Tick() override;
  void UpdateSpeedMultiplier(float dt);

  engine::Ref<Unit> _unit;
  engine::Ref<TargetFollowController> _followControllerTarget;
  engine::Ref<RecoilController> _recoilController;
  engine::Ref<AnimationFollowCore> _animationFollowCore;
  float _baseSensitivity = 1;      // degrees per normalized pixel
  float _speedSensitivity = 0.1f;  // multiplier gained per normalized pixel of one frame's drag
  float _maxSpeedMultiplier = 3;
  float _speedSmoothness = 10;  // 1/s
  engine::Ref<InputAxisController> _axisController;
  InputManager* _inputManager = nullptr;
  std::shared_ptr<DeviceAttribute> _deviceAttribute;
  bool _controlActive = false;
  float _currentSpeedMultiplier = 0;
  float _targetSpeedMultiplier = 0;
  float _screenNormalizationFactor = 1;  // screen pixels to a diagonal of 1080
};

}  // namespace game
