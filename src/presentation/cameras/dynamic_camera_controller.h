#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class CameraAim;
class CameraOffsetBody;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Keeps two fighters in frame: moves the virtual camera's follow target toward their midpoint and sets the camera's
/// distance from their separation, the field of view and the screen's aspect ratio. Wanted values change in steps
/// (thresholds), the camera approaches them smoothly.
class DynamicCameraController final : public engine::Component {
  DESCRIBED(DynamicCameraController);

 public:
  float TargetDistance() const { return _targetDistance; }
  float CurrentDistance() const { return _currentDistance; }
  glm::vec3 TargetCenterPosition() const { return _targetCenterPosition; }
  /// Whether the main camera, as it stands, sees both targets at least a tenth of the screen's width in from its
  /// sides and in front of it: the framing a player needs to see both fighters with room around them.
  bool TargetsInFrame() const;

 private:
  void Awake() override;
  void Tick() override;
  /// Where the current distance lies between the nearest and the farthest, 0 to 1.
  float DistanceFraction() const;
  float Aspect() const;

  engine::Ref<engine::VirtualCamera> _virtualCamera;
  engine::Ref<engine::Transform> _target1;
  engine::Ref<engine::Transform> _target2;
  engine::Ref<engine::Transform> _dynamicTarget;
  float _minDistance = 5;
  float _maxDistance = 20;
  float _fixedFOV = 60;  // vertical, degrees
  float _aggressiveMultiplier = 0.8f;
  float _basePadding = 0.1f;  // fraction of the separation on each side, at the nearest distance
  float _maxPadding = 0.3f;   // at the farthest distance
  float _baseTrackedOffset = 0.25f;
  float _maxTrackedOffset = 1;
  float _extraHorizontalPadding = 2;  // world units
  float _distanceSmoothSpeed = 2;     // 1/s
  float _targetSmoothSpeed = 3;       // 1/s
  bool _enableSmoothing = true;
  float _distanceThreshold = 1;     // world units
  float _positionThreshold = 0.1f;  // world units

  engine::Ref<engine::CameraOffsetBody> _body;
  engine::Ref<engine::CameraAim> _aim;
  float _targetDistance = 0;
  float _currentDistance = 0;
  glm::vec3 _targetCenterPosition{0};
  glm::vec3 _worldCenter{0};
  float _worldDistance = 0;
};

}  // namespace game
