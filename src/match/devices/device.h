#pragma once
#include <memory>

#include "engine/core/async.h"
#include "engine/core/object.h"
#include "framework/attributes/attributable_instance.h"
#include "framework/utilities/stop_watch.h"

namespace game {

class CombatTargetAttribute;
class DeviceAttribute;
class MagazineCapacityAttribute;
class ReloadTimeAttribute;

/// What a unit holds and uses: a weapon, a light, a map or a throwable. Nobody calls it for an action but the
/// request handlers on its holder; it answers with state effects on itself and on its owner, and the handlers on
/// its own object do the work.
class Device : public AttributableSceneObjectInstance {
  DESCRIBED(Device);

 public:
  /// The holder, or null while nobody holds the device.
  virtual IAttributable* Owner() const = 0;
  /// The main action.
  virtual void Use() = 0;
  /// Starts a reload or recovery.
  virtual void Refresh() = 0;
  /// The secondary action.
  virtual void AlternativeUse() = 0;
  /// Taken into use by `ownerAttributable`.
  virtual void Activate(IAttributable* ownerAttributable) = 0;
  /// Put away.
  virtual void Deactivate() = 0;

 protected:
  Device() = default;
};

/// The base of every concrete device: keeps the owner and shows its object while held.
class UsableDevice : public Device {
  DESCRIBED(UsableDevice);

 public:
  IAttributable* Owner() const override { return _ownerAttributable.Get(); }
  void Use() override {}
  void Refresh() override {}
  void AlternativeUse() override {}
  void Activate(IAttributable* ownerAttributable) override;
  void Deactivate() override;

 protected:
  UsableDevice() = default;

 private:
  engine::Ref<IAttributable> _ownerAttributable;
};

/// A gun: a use starts a shot cycle unless it is shooting, reloading or empty; a refresh starts a reload. The
/// magazine's value is the number of shot cycles left; at or below 0 the device asks for a reload.
class RangedWeaponDevice final : public UsableDevice {
  DESCRIBED(RangedWeaponDevice);

 public:
  void Use() override;
  void Refresh() override;
  void Deactivate() override;

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void HandleMagazineChanged(int32_t value);

  std::shared_ptr<MagazineCapacityAttribute> _magazineCapacityAttribute;
};

/// A blade or club: every swing spends it until it is refreshed, but a spent weapon that is not recovering can
/// swing again.
class MeleeWeaponDevice final : public UsableDevice {
  DESCRIBED(MeleeWeaponDevice);

 public:
  void Use() override;
  void Refresh() override;
  void Deactivate() override;
};

/// A use switches the shine on or off.
class FlashlightDevice final : public UsableDevice {
  DESCRIBED(FlashlightDevice);

 public:
  void Use() override;
  void Deactivate() override;
};

/// Thrown by itself each time the device its owner holds starts reloading, once the owner has a target.
class GrenadeDevice final : public UsableDevice {
  DESCRIBED(GrenadeDevice);

 public:
  void Activate(IAttributable* ownerAttributable) override;
  void Deactivate() override;

 private:
  void HandleOwnerAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  void HandleOwnerAttributeRemoved(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);
  engine::Async<> UseWhenTargeted(engine::CancelToken token);
  /// The device the owner holds, whose reloads the grenade follows.
  Device* HeldDevice() const;
  void HandleHeldDeviceChanged(engine::Ref<Device> device);
  /// Moves the reload hooks onto `device` (none is allowed) from the one listened to so far.
  void Watch(Device* device);

  std::shared_ptr<DeviceAttribute> _ownerActiveDevice;
  std::shared_ptr<CombatTargetAttribute> _combatTargetAttribute;
  engine::Ref<Device> _watchedDevice;  // the device whose events the grenade listens to
  std::shared_ptr<engine::CancelSource> _cancellationSource;
};

/// Thrown by itself once per reload time while the owner has a target.
class MolotovDevice final : public UsableDevice {
  DESCRIBED(MolotovDevice);

 public:
  void Activate(IAttributable* ownerAttributable) override;
  void Deactivate() override;

 protected:
  void Tick() override;

 private:
  std::shared_ptr<CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<ReloadTimeAttribute> _reloadDelayAttribute;
  StopWatch _stopWatch{0, true};
};

/// A map: it is only held.
class MapDevice final : public UsableDevice {
  DESCRIBED(MapDevice);
};

}  // namespace game
