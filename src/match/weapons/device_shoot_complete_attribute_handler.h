#pragma once
#include <memory>

#include "framework/attributes/attribute_handler.h"

namespace game {

class Device;
class DeviceAttribute;
class RecoilController;

/// Kicks the unit's ragdoll once for every shot its held device reports, and takes the report away.
class DeviceShootCompleteAttributeHandler final : public AbstractHandler {
  DESCRIBED(DeviceShootCompleteAttributeHandler);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void HandleDeviceChanged(engine::Ref<Device> device);
  void HandleDeviceAttributeAdded(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  void Watch(Device* device);
  void Unwatch();

  engine::Ref<RecoilController> _recoilController;
  engine::Ref<IAttributable> _attributable;
  std::shared_ptr<DeviceAttribute> _deviceAttribute;
  engine::Ref<Device> _device;
};

}  // namespace game
