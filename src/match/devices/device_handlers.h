#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/attributes/attribute_handler.h"

namespace game {

class Device;
class DeviceAttribute;

/// Takes the unit's held device into use and puts the previous one away whenever the held device changes.
class DeviceAttributeHandler : public AttributeHandler {
  DESCRIBED(DeviceAttributeHandler);

 public:
  Device* ActiveDevice() const { return _activeDevice.Get(); }

 protected:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  virtual void HandleDeviceChanged(engine::Ref<Device> device);

 private:
  std::shared_ptr<DeviceAttribute> _deviceAttribute;
  engine::Ref<Device> _activeDevice;
};

/// Serves one request effect on the unit with a call on its held device and removes the request at once.
class DeviceRequestHandler : public AttributeHandler {
  DESCRIBED(DeviceRequestHandler);

 protected:
  DeviceRequestHandler() = default;
  void Awake() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;
  /// Whether `attribute` is the request this handler serves.
  virtual bool IsRequest(const IAttribute& attribute) const = 0;
  virtual void Serve(Device& device) = 0;
  virtual void RemoveRequest() = 0;

 private:
  std::shared_ptr<DeviceAttribute> _deviceAttribute;
};

/// UseEffectAttribute: Use() of the held device.
class UseAttributeHandler final : public DeviceRequestHandler {
  DESCRIBED(UseAttributeHandler);

 protected:
  bool IsRequest(const IAttribute& attribute) const override;
  void Serve(Device& device) override;
  void RemoveRequest() override;
};

/// RefreshEffectAttribute: Refresh() of the held device.
class RefreshAttributeHandler final : public DeviceRequestHandler {
  DESCRIBED(RefreshAttributeHandler);

 protected:
  bool IsRequest(const IAttribute& attribute) const override;
  void Serve(Device& device) override;
  void RemoveRequest() override;
};

/// AlternativeUseEffectAttribute: AlternativeUse() of the held device.
class ExtraUseAttributeHandler final : public DeviceRequestHandler {
  DESCRIBED(ExtraUseAttributeHandler);

 protected:
  bool IsRequest(const IAttribute& attribute) const override;
  void Serve(Device& device) override;
  void RemoveRequest() override;
};

/// Moves the weapon to the aiming point while the unit aims and back to the hip afterwards (world positions).
class AimAttributeHandler final : public AttributeHandler {
  DESCRIBED(AimAttributeHandler);

 protected:
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;
  void HandleAttributeRemoving(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Ref<engine::Transform> _weaponTransform;
  glm::vec3 _hipShootingPosition{0};
  glm::vec3 _aimShootingPosition{0};
};

/// Shows the light object while its attributable shines.
class FlashlightShineAttributeHandler final : public AttributeHandler {
  DESCRIBED(FlashlightShineAttributeHandler);

 protected:
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;
  void HandleAttributeRemoving(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Ref<engine::SceneObject> _lightObject;
};

}  // namespace game
