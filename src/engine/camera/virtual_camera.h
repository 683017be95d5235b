#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

class Transform;

/// Where a camera stands, where it looks and how wide it sees.
struct CameraPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;  // vertical, degrees
};

/// Places its virtual camera at a fixed world offset from the follow target.
class CameraOffsetBody final : public Component {
  DESCRIBED(CameraOffsetBody);

 public:
  glm::vec3 FollowOffset() const { return _followOffset; }
  void SetFollowOffset(glm::vec3 offset) { _followOffset = offset; }

 private:
  glm::vec3 _followOffset{0, 2, -10};  // metres, world axes
};

/// Turns its virtual camera toward the look target, shifted by a world offset.
class CameraAim final : public Component {
  DESCRIBED(CameraAim);

 public:
  glm::vec3 TrackedObjectOffset() const { return _trackedObjectOffset; }
  void SetTrackedObjectOffset(glm::vec3 offset) { _trackedObjectOffset = offset; }

 private:
  glm::vec3 _trackedObjectOffset{0};  // metres, world axes
};

/// A camera placement that a CameraBrain may put its real camera on. The enabled virtual camera of highest priority
/// is live (the latest enabled among equals); an optional body component places it relative to its follow target
/// and an optional aim component turns it toward its look target. Without them it keeps its own transform.
class VirtualCamera final : public Component {
  DESCRIBED(VirtualCamera);

 public:
  int Priority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }
  Transform* Follow() const { return _follow.Get(); }
  void SetFollow(Transform* target) { _follow = Ref<Transform>(target); }
  Transform* LookAt() const { return _lookAt.Get(); }
  void SetLookAt(Transform* target) { _lookAt = Ref<Transform>(target); }
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

  /// Moves its own transform where body and aim put it, and returns that pose.
  CameraPose UpdatePose();

  /// The live virtual camera of the running engine, or none.
  static VirtualCamera* Live();

 private:
  void Enable() override;
  void Disable() override;

  int _priority = 10;
  Ref<Transform> _follow;
  Ref<Transform> _lookAt;
  float _fieldOfView = 60;  // vertical, degrees
  uint64_t _enabledOrder = 0;
};

/// Drives the real camera on its object from the live virtual camera at the engine's camera point (after the late
/// hooks). A change of live camera is blended over `_blendTime` seconds of unscaled time, eased in and out.
class CameraBrain final : public Component {
  DESCRIBED(CameraBrain);

 public:
  bool IsBlending() const { return _blendElapsed < _blendTime; }

 private:
  void Enable() override;
  void Disable() override;
  void Place();
  CameraPose CurrentPose() const;

  float _blendTime = 0.5f;  // seconds
  Ref<VirtualCamera> _live;
  CameraPose _blendFrom;
  float _blendElapsed = 0;
};

}  // namespace engine
