/*
 * Connects the attributes of a unit or device to what happens in the scene. DeviceAttributeHandler
 * follows the held device and calls Deactivate on the old one before Activate on the new one. The
 * request handlers share one path in DeviceRequestHandler: IsRequest tests an added effect, Serve
 * passes it to the held device and RemoveRequest takes it off again. The aim and flashlight
 * handlers instead follow an effect for as long as it lasts, acting once when it is added and once
 * when it is removed.
 */
#include "match/devices/device_handlers.h"

#include "engine/core/log.h"
#include "match/devices/device.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"

namespace game {
namespace {

bool IsEffect(const std::shared_ptr<ITag>& tag) { return dynamic_cast<EffectsTag*>(tag.get()) != nullptr; }

}  // namespace

void DeviceAttributeHandler::Awake() {
  AttributeHandler::Awake();
  // Enable and Disable use this pointer without a null test, so the target must carry a device
  // attribute by the time Awake runs.
  _deviceAttribute = Target().GetAttribute<VariablesTag, DeviceAttribute>();
}

void DeviceAttributeHandler::Enable() {
  AttributeHandler::Enable();
  _deviceAttribute->OnValueChanged.Subscribe(this, &DeviceAttributeHandler::HandleDeviceChanged);
  // Catches up with a device that was set before this handler was enabled or while it was
  // disabled.
  if (_activeDevice.Get() != _deviceAttribute->Value().Get()) HandleDeviceChanged(_deviceAttribute->Value());
}

void DeviceAttributeHandler::Disable() {
  AttributeHandler::Disable();
  _deviceAttribute->OnValueChanged.Unsubscribe(this, &DeviceAttributeHandler::HandleDeviceChanged);
  if (Device* active = _activeDevice.Get()) {
    active->Deactivate();
    // Forgetting the device makes the next Enable see a difference and activate it again, even if
    // the attribute still holds the same one.
    _activeDevice = nullptr;
  }
}

void DeviceAttributeHandler::HandleDeviceChanged(engine::Ref<Device> device) {
  // A repeated report of the same device must not put it away and take it up again.
  if (device.Get() == _activeDevice.Get()) return;
  if (Device* active = _activeDevice.Get()) active->Deactivate();
  // Stored before Activate, so ActiveDevice() already gives the new device to code that the
  // activation triggers.
  _activeDevice = device;
  if (Device* next = device.Get()) next->Activate(&Target());
}

void DeviceRequestHandler::Awake() {
  AttributeHandler::Awake();
  _deviceAttribute = Target().GetAttribute<VariablesTag, DeviceAttribute>();
}

void DeviceRequestHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  // The null test has to precede IsRequest, which takes the attribute by reference.
  if (!IsEffect(tag) || !attribute || !IsRequest(*attribute)) return;
  // The device is read at the moment of the request, so a request made after a switch goes to the
  // new device.
  if (Device* device = _deviceAttribute ? _deviceAttribute->Value().Get() : nullptr) {
    Serve(*device);
  } else {
    engine::Log::Error("Device does not exist!");
  }
  // The request is removed even when no device could serve it, so a failed one does not linger on
  // the unit. Serve has run by now, so the device acts while the request is still present.
  RemoveRequest();
}

bool UseAttributeHandler::IsRequest(const IAttribute& a) const { return dynamic_cast<const UseEffectAttribute*>(&a); }
void UseAttributeHandler::Serve(Device& device) { device.Use(); }
// Removal names only the tag and effect types; the instance that set off the handler is not passed
// along.
void UseAttributeHandler::RemoveRequest() { Target().RemoveAttribute<EffectsTag, UseEffectAttribute>(); }

bool RefreshAttributeHandler::IsRequest(const IAttribute& a) const {
  return dynamic_cast<const RefreshEffectAttribute*>(&a);
}
void RefreshAttributeHandler::Serve(Device& device) { device.Refresh(); }
void RefreshAttributeHandler::RemoveRequest() { Target().RemoveAttribute<EffectsTag, RefreshEffectAttribute>(); }

bool ExtraUseAttributeHandler::IsRequest(const IAttribute& a) const {
  return dynamic_cast<const AlternativeUseEffectAttribute*>(&a);
}
void ExtraUseAttributeHandler::Serve(Device& device) { device.AlternativeUse(); }
void ExtraUseAttributeHandler::RemoveRequest() {
  Target().RemoveAttribute<EffectsTag, AlternativeUseEffectAttribute>();
}

void AimAttributeHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (IsEffect(tag) && dynamic_cast<AimEffectAttribute*>(attribute.get()))
    _weaponTransform->SetPosition(_aimShootingPosition);
}

// The weapon goes to the configured hip point, not to where it stood before aiming, so a position
// set by other code before the aim is not restored.
void AimAttributeHandler::HandleAttributeRemoving(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (IsEffect(tag) && dynamic_cast<AimEffectAttribute*>(attribute.get()))
    _weaponTransform->SetPosition(_hipShootingPosition);
}

// Until the first shine effect comes or goes, this handler leaves the light object in the state it
// was given.
void FlashlightShineAttributeHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag,
                                                            std::shared_ptr<IAttribute> attribute) {
  if (IsEffect(tag) && dynamic_cast<ShineEffectAttribute*>(attribute.get())) _lightObject->SetActive(true);
}

void FlashlightShineAttributeHandler::HandleAttributeRemoving(std::shared_ptr<ITag> tag,
                                                              std::shared_ptr<IAttribute> attribute) {
  if (IsEffect(tag) && dynamic_cast<ShineEffectAttribute*>(attribute.get())) _lightObject->SetActive(false);
}

}  // namespace game

DESCRIBE(game::DeviceAttributeHandler, game::AttributeHandler, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::DeviceRequestHandler, game::AttributeHandler, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::UseAttributeHandler, game::DeviceRequestHandler, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::RefreshAttributeHandler, game::DeviceRequestHandler, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::ExtraUseAttributeHandler, game::DeviceRequestHandler, NAMESPACE("Implementations.Devices"));
// Both points start at 0 in the header, so a weapon whose points are not set in the editor jumps
// to the world origin when aiming starts or ends.
DESCRIBE(game::AimAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_weaponTransform),
         EDITOR_FIELD(_hipShootingPosition), EDITOR_FIELD(_aimShootingPosition), NAMESPACE("Implementations.Devices"));
DESCRIBE(game::FlashlightShineAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_lightObject),
         NAMESPACE("Implementations.Devices"));
