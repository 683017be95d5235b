#pragma once
#include <cstdint>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

/// Where a target is from the camera's point of view; one bit each, so a target can name several it cares about.
enum class VisibilityState : uint32_t { None = 0, Inactive = 1, Visible = 2, Invisible = 4, BehindCamera = 8 };

inline bool SharesState(uint32_t states, VisibilityState state) { return (states & static_cast<uint32_t>(state)) != 0; }

/// Tells where a point is from a camera's point of view.
class IVisibilityHandler : public virtual engine::Described {
 public:
  /// Starts answering for `camera`; called again whenever the camera is replaced.
  virtual void Activate(engine::Camera* camera) = 0;
  virtual void Deactivate() = 0;
  virtual VisibilityState GetState() const = 0;
  /// The transform whose world position is tested.
  virtual engine::Transform* CheckedPoint() const = 0;
};

/// Inactive until activated; then behind the camera, strictly inside the view, or outside it.
class VisibilityHandler final : public engine::Component, public IVisibilityHandler {
  DESCRIBED(VisibilityHandler);

 public:
  void Activate(engine::Camera* camera) override {
    _camera = camera;
    _activated = true;
  }
  void Deactivate() override { _activated = false; }
  VisibilityState GetState() const override;
  engine::Transform* CheckedPoint() const override { return _checkedPoint.Get(); }

 private:
  engine::Ref<engine::Transform> _checkedPoint;
  engine::Ref<engine::Camera> _camera;
  bool _activated = false;
};

/// The camera's view of a world point in screen pixels (y up), with its distance in front of the camera as z.
glm::vec3 WorldToScreenPoint(const engine::Camera& camera, glm::vec3 world);
/// The current screen size in pixels.
glm::vec2 ScreenSize();

}  // namespace game
