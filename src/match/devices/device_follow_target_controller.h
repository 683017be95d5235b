#pragma once
#include <memory>

#include "engine/animation/look_at_constraint.h"
#include "engine/core/async.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "framework/attributes/attributable.h"

namespace game {

class Device;
class DeviceAttribute;
class Unit;

/// Lets a look-at constraint aim the fighter's held device while it is idle: the constraint's weight drops to 0 the
/// moment the device starts a shot cycle and eases back to 1 after the cycle, in scaled time.
class DeviceFollowTargetController final : public engine::Component {
  DESCRIBED(DeviceFollowTargetController);

 public:
  /// Eases the weight to `targetWeight`, replacing an ease still running.
  engine::Async<> SetConstraintWeightSmooth(float targetWeight);
  engine::Async<> AnimateConstraintWeight(float targetWeight, engine::CancelToken cancellationToken);
  /// Stops the running ease where it is.
  void Cancel();

 private:
  void Enable() override;
  void Disable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  void HandleAttributeRemoved(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  void OnDeviceChangedHandler(engine::Ref<Device> device);
  void Watch(Device* device);
  void Unwatch();

  engine::Ref<Unit> _unit;
  engine::Ref<engine::LookAtConstraint> _lookAtConstraint;
  float _transitionDuration = 0.3f;  // seconds of the ease back
  engine::Curve _transitionCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  std::shared_ptr<DeviceAttribute> _deviceAttribute;
  engine::Ref<Device> _device;
  std::shared_ptr<engine::CancelSource> _transitionTokenSource;
};

}  // namespace game
