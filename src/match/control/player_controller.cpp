/*
 * Turns a held thumb into aiming and its release into the use of the held device. Each tick first
 * updates the speed multiplier, then passes on a needed reload, then handles a release, and last
 * turns the arm by the drag times that multiplier. The control flag outlives the touch, which is
 * how a release is noticed.
 */
#include "match/control/player_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "framework/input/input_manager.h"
#include "framework/input/touch.h"
#include "match/control/input_axis.h"
#include "match/devices/device.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/recoil_controller.h"
#include "ragdoll/target_follow_controller.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game {

void PlayerController::Awake() {
  if (_unit) _deviceAttribute = _unit->GetAttribute<VariablesTag, DeviceAttribute>();
  const glm::vec2 screen = engine::Engine::Current().input().ScreenSize();
  const int64_t w = static_cast<int64_t>(screen.x), h = static_cast<int64_t>(screen.y);
  // A 1080 by 1920 screen has a diagonal of about 2203 pixels, so the factor is about 0.49 and a
  // drag of 100 pixels counts as 49. The test avoids a division by zero.
  if (w > 0 || h > 0) _screenNormalizationFactor = 1080.0f / std::sqrt(static_cast<float>(w * w + h * h));
  if (_recoilController && _animationFollowCore && _animationFollowCore->Setup() && _followControllerTarget)
    _recoilController->Initialize(*_animationFollowCore->Setup(), *_followControllerTarget);
}

// Eases the multiplier toward a target set by drag speed. With the defaults, 10 normalized pixels
// in a frame aim for 2, and 20 or more for the maximum of 3.
void PlayerController::UpdateSpeedMultiplier(float dt) {
  const bool touchActive = _axisController && _axisController->TouchActive();
  if (_controlActive) {
    float m = 1;
    if (Touch* touch = _inputManager ? _inputManager->GetTouch(0) : nullptr; touch && touch->Contact()) {
      const float s = glm::length(touch->Delta() * _screenNormalizationFactor) * _speedSensitivity;
      m = 1 + std::clamp(s, 0.0f, _maxSpeedMultiplier - 1);
    }
    _targetSpeedMultiplier = m;
    // At smoothness 10 and a frame of 0.016 s the step is 0.16 of the gap, or 0.32 once the touch
    // has ended. The clamp to 1 keeps a long frame from overshooting the target.
    const float t = std::clamp(_speedSmoothness * dt * (touchActive ? 1 : 2), 0.0f, 1.0f);
    _currentSpeedMultiplier += (_targetSpeedMultiplier - _currentSpeedMultiplier) * t;
  } else {
    const float t = std::clamp(2 * _speedSmoothness * dt, 0.0f, 1.0f);
    _currentSpeedMultiplier += (1 - _currentSpeedMultiplier) * t;
  }
}

void PlayerController::Tick() {
  Unit* unit = _unit.Get();
  if (!unit || unit->IsDead()) return;
  const bool touchActive = _axisController && _axisController->TouchActive();

  if (_controlActive && !touchActive) _targetSpeedMultiplier = 1;
  if (!_controlActive && touchActive) _controlActive = true;

  UpdateSpeedMultiplier(engine::Engine::Current().time.DeltaTime());

  Device* device = _deviceAttribute ? _deviceAttribute->Value().Get() : nullptr;
  if (!device) return;
  // The device sets this mark itself and takes it off in Refresh, which ends the requests.
  if (device->ContainAttribute<EffectsTag, ReloadRequiredAttribute>())
    unit->AddAttribute<EffectsTag, RefreshEffectAttribute>();
  // Control still active without a touch means the thumb has just lifted; clearing the flag limits
  // this to one use per press.
  if (_controlActive && !touchActive) {
    unit->AddAttribute<EffectsTag, UseEffectAttribute>();
    _controlActive = false;
  }

  if (!_controlActive || !touchActive || !_followControllerTarget) return;
  // With a base sensitivity of 1 and a multiplier of 2, 10 normalized pixels turn the aim by 20
  // degrees.
  if (Touch* touch = _inputManager ? _inputManager->GetTouch(0) : nullptr; touch && touch->Contact())
    _followControllerTarget->ChangeAngle(touch->Delta().y * _screenNormalizationFactor * _baseSensitivity *
                                         _currentSpeedMultiplier);
}

}  // namespace game

DESCRIBE(game::PlayerController, engine::Component, EDITOR_FIELD(_unit), EDITOR_FIELD(_followControllerTarget),
         EDITOR_FIELD(_recoilController), EDITOR_FIELD(_animationFollowCore), EDITOR_FIELD(_baseSensitivity),
         EDITOR_FIELD(_speedSensitivity), EDITOR_FIELD(_maxSpeedMultiplier), EDITOR_FIELD(_speedSmoothness),
         EDITOR_FIELD(_axisController), NAMESPACE("Implementations.Gameplay"), INJECT(Construct));
