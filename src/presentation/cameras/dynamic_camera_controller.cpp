/*
 * Turns the separation and midpoint of two targets into a camera distance and a follow centre on
 * each tick. Both pass two stages: a new value is taken over only when it differs by more than a
 * threshold, then the camera's offset and the follow target move toward it smoothly. The current
 * distance feeds back into the next tick, where its place in the allowed range sets the padding
 * and the aim's offset. Awake finds the body and the aim on the virtual camera's object, and Tick
 * leaves out whichever is missing.
 */
#include "presentation/cameras/dynamic_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace game {

namespace {
constexpr float kWideAspect = 16.0f / 9.0f;  // when no screen is known
constexpr float kFrameMargin = 0.1f;         // share of the screen's width kept free beside a framed target
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
}  // namespace

void DynamicCameraController::Awake() {
  if (engine::VirtualCamera* camera = _virtualCamera.Get()) {
    camera->SetFieldOfView(_fixedFOV);
    _body = engine::Ref<engine::CameraOffsetBody>(camera->GetSceneObject().GetComponent<engine::CameraOffsetBody>());
    _aim = engine::Ref<engine::CameraAim>(camera->GetSceneObject().GetComponent<engine::CameraAim>());
    const float length = _body ? glm::length(_body->FollowOffset()) : 0;
    _targetDistance = _currentDistance = length;
    if (_dynamicTarget) camera->SetFollow(_dynamicTarget.Get());
  }
  if (_target1 && _target2) _worldCenter = (_target1->Position() + _target2->Position()) * 0.5f;
  _targetCenterPosition = _worldCenter;
  if (_dynamicTarget) _dynamicTarget->SetPosition(_targetCenterPosition);
}

float DynamicCameraController::DistanceFraction() const {
  if (_maxDistance <= _minDistance) return 0;
  // With a range of 5 to 20, a distance of 12.5 gives 0.5. The clamp matters at the start, when
  // the distance is the body's own offset and may lie outside the range.
  return Clamp01((_currentDistance - _minDistance) / (_maxDistance - _minDistance));
}

float DynamicCameraController::Aspect() const {
  // The main camera draws to the screen, so its aspect is the screen's.
  const glm::vec2 screen = engine::Engine::Current().input().ScreenSize();
  return screen.x > 0 && screen.y > 0 ? screen.x / screen.y : kWideAspect;
}

bool DynamicCameraController::TargetsInFrame() const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !_target1 || !_target2) return false;
  for (const engine::Transform* target : {_target1.Get(), _target2.Get()}) {
    const glm::vec3 seen = camera->WorldToViewportPoint(target->Position(), Aspect());
    // Viewport x runs from 0 to 1 across the screen, so a target at 0.05 is too near the edge;
    // height is not tested.
    if (seen.z <= 0 || seen.x < kFrameMargin || seen.x > 1 - kFrameMargin) return false;
  }
  return true;
}

void DynamicCameraController::Tick() {
  if (!_target1 || !_target2) return;
  const float dt = engine::Engine::Current().time.DeltaTime();
  const glm::vec3 a = _target1->Position();
  const glm::vec3 b = _target2->Position();
  _worldCenter = (a + b) * 0.5f;
  _worldDistance = glm::distance(a, b);

  const float t = DistanceFraction();
  const float margin = _basePadding + (_maxPadding - _basePadding) * t;
  // The padding is added on both sides: a separation of 10 with a margin of 0.2 gives a span of
  // 14.
  const float span = _worldDistance * (1 + 2 * margin);
  const float h = 2 * std::tan(_fixedFOV * 0.5f * 3.14159265f / 180);
  // h is the view's height at distance 1, about 1.155 for 60 degrees. A span of 14 needs 12.1 to
  // fit the height and, with 2 extra at 16:9, 7.8 to fit the width; the larger wins.
  const float fit = std::max(span / h, (span + _extraHorizontalPadding) / (h * Aspect()));
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  const float wanted = std::clamp(_aggressiveMultiplier * fit, _minDistance, std::max(_minDistance, _maxDistance));
  if (std::abs(wanted - _targetDistance) > _distanceThreshold) _targetDistance = wanted;

  if (glm::distance(_targetCenterPosition, _worldCenter) > _positionThreshold) _targetCenterPosition = _worldCenter;

  if (engine::CameraAim* aim = _aim.Get()) {
    glm::vec3 offset = aim->TrackedObjectOffset();
    offset.x = _baseTrackedOffset + (_maxTrackedOffset - _baseTrackedOffset) * t;
    aim->SetTrackedObjectOffset(offset);
  }

  // At speed 2 and a frame of 0.02 seconds, 4% of the gap closes; the clamp stops a long frame
  // from overshooting.
  if (_enableSmoothing && _distanceSmoothSpeed > 0)
    _currentDistance += (_targetDistance - _currentDistance) * Clamp01(_distanceSmoothSpeed * dt);
  else
    _currentDistance = _targetDistance;

  if (engine::CameraOffsetBody* body = _body.Get()) {
    const glm::vec3 o = body->FollowOffset();
    const float length = glm::length(o);
    if (length > 0.1f) {
      const glm::vec3 n = o / length;
      // Height closes only half its gap per tick: from (0, 3, -4) at distance 10, z goes to -8 but
      // y to 4.5, not 6.
      body->SetFollowOffset(
          {n.x * _currentDistance, o.y + (n.y * _currentDistance - o.y) * 0.5f, n.z * _currentDistance});
    } else {
      body->SetFollowOffset({0, o.y, -_currentDistance});
    }
  }

  if (engine::Transform* dynamic = _dynamicTarget.Get()) {
    if (_enableSmoothing && _targetSmoothSpeed > 0) {
      const float gap = glm::distance(dynamic->Position(), _targetCenterPosition);
      // With a speed of 3 the rate runs from 0.75 per second at a gap of 0.5 or less to 3 at a gap
      // of 2 or more, so the target eases in.
      const float speed = std::clamp(gap, 0.5f, 2.0f) * _targetSmoothSpeed * 0.5f;
      dynamic->SetPosition(glm::mix(dynamic->Position(), _targetCenterPosition, Clamp01(speed * dt)));
    } else {
      dynamic->SetPosition(_targetCenterPosition);
    }
  }
}

}  // namespace game

DESCRIBE(game::DynamicCameraController, engine::Component, EDITOR_FIELD(_virtualCamera), EDITOR_FIELD(_target1),
         EDITOR_FIELD(_target2), EDITOR_FIELD(_dynamicTarget), EDITOR_FIELD(_minDistance), EDITOR_FIELD(_maxDistance),
         EDITOR_FIELD(_fixedFOV), EDITOR_FIELD(_aggressiveMultiplier), EDITOR_FIELD(_basePadding),
         EDITOR_FIELD(_maxPadding), EDITOR_FIELD(_baseTrackedOffset), EDITOR_FIELD(_maxTrackedOffset),
         EDITOR_FIELD(_extraHorizontalPadding), EDITOR_FIELD(_distanceSmoothSpeed), EDITOR_FIELD(_targetSmoothSpeed),
         EDITOR_FIELD(_enableSmoothing), EDITOR_FIELD(_distanceThreshold), EDITOR_FIELD(_positionThreshold),
         GETTER("TargetsInFrame", TargetsInFrame), NAMESPACE("Implementations.Cameras"));
