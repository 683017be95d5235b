/*
 * Takes a look-at constraint off a unit's held device for each shot and eases it back afterwards.
 * Enable hooks the add and remove events of the current device and follows the unit's device
 * attribute, so the hooks move along when the device changes. A shoot effect added to the device
 * cuts the weight to 0, and its removal starts an ease towards 1. One cancel source stands for the
 * running ease, and a new shot, a new ease or Disable cancels it.
 */
#include "match/devices/device_follow_target_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "match/devices/device.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game {
namespace {

bool IsShootEffect(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
  return dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<ShootEffectAttribute*>(attribute.get());
}

}  // namespace

void DeviceFollowTargetController::Enable() {
  _lookAtConstraint->SetWeight(1);
  _deviceAttribute = _unit->GetAttribute<VariablesTag, DeviceAttribute>();
  // A unit without a device attribute leaves the constraint at full weight with nothing hooked.
  if (!_deviceAttribute) return;
  Watch(_deviceAttribute->Value().Get());
  _deviceAttribute->OnValueChanged.Subscribe(this, &DeviceFollowTargetController::OnDeviceChangedHandler);
}

void DeviceFollowTargetController::Disable() {
  Cancel();
  Unwatch();
  if (_deviceAttribute)
    _deviceAttribute->OnValueChanged.Unsubscribe(this, &DeviceFollowTargetController::OnDeviceChangedHandler);
}

// Overwrites the remembered device without unhooking it, so Unwatch has to run first when another
// device is being watched.
void DeviceFollowTargetController::Watch(Device* device) {
  _device = device;
  if (!device) return;
  device->OnAttributeAdded().Subscribe(this, &DeviceFollowTargetController::HandleAttributeAdding);
  device->OnAttributeRemoved().Subscribe(this, &DeviceFollowTargetController::HandleAttributeRemoved);
}

void DeviceFollowTargetController::Unwatch() {
  if (Device* device = _device.Get()) {
    device->OnAttributeAdded().Unsubscribe(this, &DeviceFollowTargetController::HandleAttributeAdding);
    device->OnAttributeRemoved().Unsubscribe(this, &DeviceFollowTargetController::HandleAttributeRemoved);
  }
  _device = nullptr;
}

void DeviceFollowTargetController::OnDeviceChangedHandler(engine::Ref<Device> device) {
  Unwatch();
  Watch(device.Get());
}

void DeviceFollowTargetController::HandleAttributeAdding(std::shared_ptr<ITag> tag,
                                                         std::shared_ptr<IAttribute> attribute) {
  if (!IsShootEffect(tag, attribute)) return;
  // The cancel comes first: an ease left over from the previous shot would otherwise write its own
  // weight on the next frame and lift the constraint off 0.
  Cancel();
  _lookAtConstraint->SetWeight(0);
}

void DeviceFollowTargetController::HandleAttributeRemoved(std::shared_ptr<ITag> tag,
                                                          std::shared_ptr<IAttribute> attribute) {
  if (IsShootEffect(tag, attribute)) SetConstraintWeightSmooth(1);
}

engine::Async<> DeviceFollowTargetController::SetConstraintWeightSmooth(float targetWeight) {
  Cancel();
  _transitionTokenSource = std::make_shared<engine::CancelSource>();
  co_await AnimateConstraintWeight(targetWeight, _transitionTokenSource->Token());
}

engine::Async<> DeviceFollowTargetController::AnimateConstraintWeight(float targetWeight,
                                                                      engine::CancelToken cancellationToken) {
  // Starting from the current weight lets an ease that replaces an unfinished one go on without a
  // jump.
  const float start = _lookAtConstraint->Weight();
  float elapsed = 0;
  while (elapsed < _transitionDuration) {
    if (cancellationToken.IsCancelled()) co_return;
    elapsed += engine::Engine::Current().time.DeltaTime();
    // The last step can overshoot the duration: 0.32 s of 0.3 s evaluates the curve at about 1.07.
    // The clamp keeps the result within 0 to 1.
    const float eased = std::clamp(_transitionCurve.Evaluate(elapsed / _transitionDuration), 0.0f, 1.0f);
    // From 0.4 towards 1, an eased value of 0.5 gives 0.4 + 0.5 * 0.6 = 0.7.
    _lookAtConstraint->SetWeight(start + eased * (targetWeight - start));
    co_await engine::NextFrame(cancellationToken);
  }
  // Lands exactly on the target whatever the curve gives at its end. A duration of 0 skips the
  // loop and comes straight here.
  _lookAtConstraint->SetWeight(targetWeight);
}

void DeviceFollowTargetController::Cancel() {
  if (_transitionTokenSource) _transitionTokenSource->Cancel();
  _transitionTokenSource = nullptr;
}

}  // namespace game

DESCRIBE(game::DeviceFollowTargetController, engine::Component, EDITOR_FIELD(_unit), EDITOR_FIELD(_lookAtConstraint),
         EDITOR_FIELD(_transitionDuration), EDITOR_FIELD(_transitionCurve), NAMESPACE("Implementations.Devices"));
