/*
 * Listens to the device a unit holds and answers each shot report on it with recoil. Two
 * subscriptions are chained: one on the unit's DeviceAttribute tells which device is held, and one
 * on that device tells when an attribute is added. At most one device is watched at a time, so
 * each change detaches the old one before attaching the new.
 */
#include "match/weapons/device_shoot_complete_attribute_handler.h"

#include "match/devices/device.h"
#include "ragdoll/recoil_controller.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"

namespace game {

void DeviceShootCompleteAttributeHandler::Enable() {
  AbstractHandler::Enable();
  _deviceAttribute = _attributable->GetAttribute<VariablesTag, DeviceAttribute>();
  // Covers a device already held at this moment, for which no change event will come.
  Watch(_deviceAttribute->Value().Get());
  _deviceAttribute->OnValueChanged.Subscribe(this, &DeviceShootCompleteAttributeHandler::HandleDeviceChanged);
}

void DeviceShootCompleteAttributeHandler::Disable() {
  AbstractHandler::Disable();
  Unwatch();
  if (_deviceAttribute)
    _deviceAttribute->OnValueChanged.Unsubscribe(this, &DeviceShootCompleteAttributeHandler::HandleDeviceChanged);
}

void DeviceShootCompleteAttributeHandler::HandleDeviceChanged(engine::Ref<Device> device) {
  Unwatch();
  Watch(device.Get());
}

void DeviceShootCompleteAttributeHandler::Watch(Device* device) {
  _device = device;
  if (device)
    device->OnAttributeAdded().Subscribe(this, &DeviceShootCompleteAttributeHandler::HandleDeviceAttributeAdded);
}

void DeviceShootCompleteAttributeHandler::Unwatch() {
  // The Ref may have lost its device since Watch; then there is nothing left to unsubscribe from.
  if (Device* device = _device.Get())
    device->OnAttributeAdded().Unsubscribe(this, &DeviceShootCompleteAttributeHandler::HandleDeviceAttributeAdded);
  _device = nullptr;
}

void DeviceShootCompleteAttributeHandler::HandleDeviceAttributeAdded(std::shared_ptr<ITag> tag,
                                                                     std::shared_ptr<IAttribute> attribute) {
  Device* device = _device.Get();
  if (!device || !dynamic_cast<EffectsTag*>(tag.get()) || !dynamic_cast<ShootCompleteEffectAttribute*>(attribute.get()))
    return;
  if (RecoilController* recoil = _recoilController.Get()) recoil->ApplyRecoil(device);
  // Taken away even without a recoil controller, so that the next shot adds the report afresh.
  device->RemoveAttribute<EffectsTag, ShootCompleteEffectAttribute>();
}

}  // namespace game

DESCRIBE(game::DeviceShootCompleteAttributeHandler, game::AbstractHandler, EDITOR_FIELD(_recoilController),
         EDITOR_FIELD(_attributable), NAMESPACE("Implementations.Weapons"));
