/*
 * Chooses one live virtual camera per engine and moves the real camera to its pose. Virtual
 * cameras list themselves in a shared registry while enabled. On each late event the brain's Place
 * asks Live for the winner, lets UpdatePose move it, and blends from the stored pose if the winner
 * changed recently. Only the winner's pose is updated here; the others keep their last transforms.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
/// The enabled virtual cameras of one engine.
struct VirtualCameras {
  std::vector<VirtualCamera*> enabled;
  // Only grows, so the number a camera takes from it tells which was enabled later.
  uint64_t enables = 0;
};
VirtualCameras& Registry() { return Engine::Current().Local<VirtualCameras>(); }

// Gives the rotation that turns +Z toward `forward`; (0, 0, 1) gives no turn. A direction too
// short to normalize also gives no turn.
glm::quat FacingRotation(glm::vec3 forward) {
  const float length = glm::length(forward);
  if (length <= 1e-5f) return {1, 0, 0, 0};
  forward /= length;
  glm::vec3 up{0, 1, 0};
  // Looking almost straight up or down, the cross product with +Y would be near zero, so +Z serves
  // as up instead.
  if (std::abs(glm::dot(forward, up)) > 0.9999f) up = {0, 0, 1};
  const glm::vec3 right = glm::normalize(glm::cross(up, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}
}  // namespace

CameraPose VirtualCamera::UpdatePose() {
  Transform& own = GetTransform();
  // The body goes first, because the aim below measures its direction from the new position.
  if (auto* body = GetSceneObject().GetComponent<CameraOffsetBody>(); body && _follow)
    own.SetPosition(_follow->Position() + body->FollowOffset());
  if (auto* aim = GetSceneObject().GetComponent<CameraAim>(); aim && _lookAt)
    own.SetRotation(FacingRotation(_lookAt->Position() + aim->TrackedObjectOffset() - own.Position()));
  return {own.Position(), own.Rotation(), _fieldOfView};
}

VirtualCamera* VirtualCamera::Live() {
  if (!Engine::HasCurrent()) return nullptr;
  VirtualCamera* live = nullptr;
  // With priorities 10, 20 and 20 enabled in that order, the third camera wins.
  for (VirtualCamera* camera : Registry().enabled)
    if (!live || camera->_priority > live->_priority ||
        (camera->_priority == live->_priority && camera->_enabledOrder > live->_enabledOrder))
      live = camera;
  return live;
}

void VirtualCamera::Enable() {
  VirtualCameras& registry = Registry();
  _enabledOrder = ++registry.enables;
  registry.enabled.push_back(this);
}

void VirtualCamera::Disable() { std::erase(Registry().enabled, this); }

void CameraBrain::Enable() {
  _live = {};
  // An elapsed time equal to the blend time means no blend is running.
  _blendElapsed = _blendTime;
  Engine::Current().onLate.Subscribe(this, &CameraBrain::Place);
}

void CameraBrain::Disable() { Engine::Current().onLate.Unsubscribe(this, &CameraBrain::Place); }

CameraPose CameraBrain::CurrentPose() const {
  const Camera* camera = GetSceneObject().GetComponent<Camera>();
  return {GetTransform().Position(), GetTransform().Rotation(), camera ? camera->_fieldOfView : 60};
}

void CameraBrain::Place() {
  VirtualCamera* live = VirtualCamera::Live();
  if (!live) {
    // The real camera stays where it is. Forgetting the old camera makes the next live one cut in
    // at once.
    _live = {};
    return;
  }
  if (live != _live.Get()) {
    // The first camera is taken at once; a change blends from wherever the camera stands now.
    _blendElapsed = _live ? 0 : _blendTime;
    // Read before the transform is written below. A change in the middle of a blend therefore
    // starts from the half-blended pose, without a jump.
    _blendFrom = CurrentPose();
    _live = Ref<VirtualCamera>(live);
  } else if (_blendElapsed < _blendTime) {
    // The frame of the change adds no time, so a blend begins exactly at the stored pose.
    _blendElapsed += Engine::Current().time.UnscaledDeltaTime();
  }
  // Computed anew each frame, so a blend follows a target that is moving.
  CameraPose pose = live->UpdatePose();
  if (_blendElapsed < _blendTime) {
    const float x = std::clamp(_blendElapsed / _blendTime, 0.0f, 1.0f);
    // Eases with zero speed at both ends: a quarter of the time gives about 0.16 of the way, half
    // gives 0.5. The condition above keeps the blend time from being 0 in the division.
    const float t = x * x * (3 - 2 * x);
    pose.position = glm::mix(_blendFrom.position, pose.position, t);
    pose.rotation = glm::slerp(_blendFrom.rotation, pose.rotation, t);
    pose.fieldOfView = _blendFrom.fieldOfView + (pose.fieldOfView - _blendFrom.fieldOfView) * t;
  }
  GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
  if (Camera* camera = GetSceneObject().GetComponent<Camera>()) camera->_fieldOfView = pose.fieldOfView;
}

}  // namespace engine

DESCRIBE(engine::CameraOffsetBody, engine::Component, EDITOR_FIELD(_followOffset));
DESCRIBE(engine::CameraAim, engine::Component, EDITOR_FIELD(_trackedObjectOffset));
DESCRIBE(engine::VirtualCamera, engine::Component, EDITOR_FIELD(_priority), EDITOR_FIELD(_follow),
         EDITOR_FIELD(_lookAt), EDITOR_FIELD(_fieldOfView));
DESCRIBE(engine::CameraBrain, engine::Component, EDITOR_FIELD(_blendTime));
