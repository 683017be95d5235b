/*
 * Defines how devices answer use and reload, mainly by putting effect attributes on themselves and
 * on their owner instead of acting directly. Activate stores the owner and shows the object, and
 * Deactivate undoes both, so overrides clean up the owner before calling the base. Ranged and
 * melee weapons mark when they need a reload and ignore use during a running attack or reload. The
 * grenade and the molotov need no thumb: they follow the owner's combat target and add the use
 * effect to themselves.
 */
#include "match/devices/device.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/contracts.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"

namespace game {

void UsableDevice::Activate(IAttributable* ownerAttributable) {
  _ownerAttributable = ownerAttributable;
  GetSceneObject().SetActive(true);
}

void UsableDevice::Deactivate() {
  _ownerAttributable = nullptr;
  GetSceneObject().SetActive(false);
}

void RangedWeaponDevice::Enable() {
  UsableDevice::Enable();
  // Kept once found, so that Disable unsubscribes from the same attribute and later enables skip
  // the lookup.
  if (!_magazineCapacityAttribute)
    _magazineCapacityAttribute = GetAttribute<CharacteristicsTag, MagazineCapacityAttribute>();
  if (!_magazineCapacityAttribute) return;
  _magazineCapacityAttribute->OnValueChanged.Subscribe(this, &RangedWeaponDevice::HandleMagazineChanged);
}

void RangedWeaponDevice::Disable() {
  UsableDevice::Disable();
  if (_magazineCapacityAttribute)
    _magazineCapacityAttribute->OnValueChanged.Unsubscribe(this, &RangedWeaponDevice::HandleMagazineChanged);
}

void RangedWeaponDevice::HandleMagazineChanged(int32_t value) {
  // Refilling the magazine does not take the mark off; Refresh and Deactivate do.
  if (value <= 0) AddAttribute<EffectsTag, ReloadRequiredAttribute>();
}

void RangedWeaponDevice::Use() {
  // A device without a capacity attribute is not limited by this test.
  if (_magazineCapacityAttribute && _magazineCapacityAttribute->Value() <= 0) return;
  // The effects are looked up on the device, not on the owner, so each weapon blocks only its own
  // use.
  if (ContainAttribute<EffectsTag, ShootEffectAttribute>() || ContainAttribute<EffectsTag, ReloadEffectAttribute>())
    return;
  AddAttribute<EffectsTag, ShootEffectAttribute>();
  if (IAttributable* owner = Owner()) owner->AddAttribute<EffectsTag, ShootEffectAttribute>();
}

void RangedWeaponDevice::Refresh() {
  // The mark goes when the reload starts, not when it ends, so PlayerController stops asking for
  // one while the reload effect runs.
  RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
  AddAttribute<EffectsTag, ReloadEffectAttribute>();
  if (IAttributable* owner = Owner()) owner->AddAttribute<EffectsTag, ReloadEffectAttribute>();
}

void RangedWeaponDevice::Deactivate() {
  RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
  // This has to precede the base call, which clears the owner; afterwards the effects could no
  // longer be taken off it.
  if (IAttributable* owner = Owner()) {
    owner->RemoveAttribute<EffectsTag, ShootEffectAttribute>();
    owner->RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
  }
  UsableDevice::Deactivate();
}

void MeleeWeaponDevice::Use() {
  if (ContainAttribute<EffectsTag, AttackEffectAttribute>() || ContainAttribute<EffectsTag, ReloadEffectAttribute>())
    return;
  if (IAttributable* owner = Owner()) owner->AddAttribute<EffectsTag, AttackEffectAttribute>();
  AddAttribute<EffectsTag, AttackEffectAttribute>();
  // Every blow asks for a reload at once, so a melee weapon has no magazine to count: the attack
  // effect and then the reload effect hold back the next use.
  AddAttribute<EffectsTag, ReloadRequiredAttribute>();
}

void MeleeWeaponDevice::Refresh() {
  RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
  AddAttribute<EffectsTag, ReloadEffectAttribute>();
  if (IAttributable* owner = Owner()) owner->AddAttribute<EffectsTag, ReloadEffectAttribute>();
}

void MeleeWeaponDevice::Deactivate() {
  RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
  if (IAttributable* owner = Owner()) owner->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  UsableDevice::Deactivate();
}

// Works as a switch: the device's own effect decides the new state, and the owner is set to match
// it.
void FlashlightDevice::Use() {
  IAttributable* owner = Owner();
  if (ContainAttribute<EffectsTag, ShineEffectAttribute>()) {
    RemoveAttribute<EffectsTag, ShineEffectAttribute>();
    if (owner) owner->RemoveAttribute<EffectsTag, ShineEffectAttribute>();
  } else {
    AddAttribute<EffectsTag, ShineEffectAttribute>();
    if (owner) owner->AddAttribute<EffectsTag, ShineEffectAttribute>();
  }
}

void FlashlightDevice::Deactivate() {
  // Taking the effect off both means that the light is off when the device is next activated.
  if (IAttributable* owner = Owner()) owner->RemoveAttribute<EffectsTag, ShineEffectAttribute>();
  RemoveAttribute<EffectsTag, ShineEffectAttribute>();
  UsableDevice::Deactivate();
}

Device* GrenadeDevice::HeldDevice() const { return _ownerActiveDevice ? _ownerActiveDevice->Value().Get() : nullptr; }

// Ties the grenade to whichever device the owner holds, because that device's reload is the moment
// for a throw.
void GrenadeDevice::Activate(IAttributable* ownerAttributable) {
  UsableDevice::Activate(ownerAttributable);
  if (!ownerAttributable) return;
  _combatTargetAttribute = ownerAttributable->GetAttribute<VariablesTag, CombatTargetAttribute>();
  _ownerActiveDevice = ownerAttributable->GetAttribute<VariablesTag, DeviceAttribute>();
  if (_ownerActiveDevice) _ownerActiveDevice->OnValueChanged.Subscribe(this, &GrenadeDevice::HandleHeldDeviceChanged);
  // The subscription reports later changes only, so the device already held has to be watched
  // explicitly.
  Watch(HeldDevice());
}

void GrenadeDevice::Deactivate() {
  if (_ownerActiveDevice) _ownerActiveDevice->OnValueChanged.Unsubscribe(this, &GrenadeDevice::HandleHeldDeviceChanged);
  _ownerActiveDevice = nullptr;
  // Watching null only drops the old subscriptions. The cancel that follows ends a pending wait,
  // so a grenade put away does not go off later when a target appears.
  Watch(nullptr);
  if (_cancellationSource) _cancellationSource->Cancel();
  UsableDevice::Deactivate();
}

void GrenadeDevice::HandleHeldDeviceChanged(engine::Ref<Device> device) { Watch(device.Get()); }

// Moves both subscriptions from the old device to the new one, so at most one device is watched at
// a time. Either may be null.
void GrenadeDevice::Watch(Device* device) {
  if (Device* old = _watchedDevice.Get()) {
    old->OnAttributeAdded().Unsubscribe(this, &GrenadeDevice::HandleOwnerAttributeAdding);
    old->OnAttributeRemoved().Unsubscribe(this, &GrenadeDevice::HandleOwnerAttributeRemoved);
  }
  _watchedDevice = device;
  if (device) {
    device->OnAttributeAdded().Subscribe(this, &GrenadeDevice::HandleOwnerAttributeAdding);
    device->OnAttributeRemoved().Subscribe(this, &GrenadeDevice::HandleOwnerAttributeRemoved);
  }
}

// A reload effect appearing on the held device starts the wait for a target; other tags and
// attributes are ignored.
void GrenadeDevice::HandleOwnerAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (!dynamic_cast<EffectsTag*>(tag.get()) || !dynamic_cast<ReloadEffectAttribute*>(attribute.get())) return;
  _cancellationSource = std::make_shared<engine::CancelSource>();
  UseWhenTargeted(_cancellationSource->Token());
}

// The end of the reload closes the window: a grenade that has found no target by then is not used.
void GrenadeDevice::HandleOwnerAttributeRemoved(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (!dynamic_cast<EffectsTag*>(tag.get()) || !dynamic_cast<ReloadEffectAttribute*>(attribute.get())) return;
  if (_cancellationSource) _cancellationSource->Cancel();
}

engine::Async<> GrenadeDevice::UseWhenTargeted(engine::CancelToken token) {
  // The lambda holds its own shared pointer, so the wait can go on testing the attribute after
  // Deactivate or a new Activate changes the member.
  auto targeted = [target = _combatTargetAttribute] { return target && target->Value().Get() != nullptr; };
  if (!targeted()) co_await engine::WaitUntil(targeted, token);
  // The wait can also end through cancellation, and then the effect must not be added.
  if (token.IsCancelled()) co_return;
  AddAttribute<EffectsTag, UseEffectAttribute>();
}

// The reload time serves here as the pause between two automatic uses.
void MolotovDevice::Activate(IAttributable* ownerAttributable) {
  UsableDevice::Activate(ownerAttributable);
  _reloadDelayAttribute = GetAttribute<CharacteristicsTag, ReloadTimeAttribute>();
  _combatTargetAttribute =
      ownerAttributable ? ownerAttributable->GetAttribute<VariablesTag, CombatTargetAttribute>() : nullptr;
}

void MolotovDevice::Deactivate() {
  _combatTargetAttribute = nullptr;
  UsableDevice::Deactivate();
}

void MolotovDevice::Tick() {
  // The attribute is null before activation and after Deactivate, which stops the clock as well as
  // the use.
  if (!_combatTargetAttribute) return;
  // Time counts without a target too, so waiting for one also uses up the delay.
  _stopWatch.Tick(engine::Engine::Current().time.DeltaTime());
  if (_combatTargetAttribute->Value().Get() && _reloadDelayAttribute &&
      _stopWatch.Check(_reloadDelayAttribute->Value())) {
    AddAttribute<EffectsTag, UseEffectAttribute>();
    // Reset only after a use; a tick without a target keeps the time gathered so far.
    _stopWatch.Reset();
  }
}

}  // namespace game

DESCRIBE(game::Device, game::AttributableSceneObjectInstance, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::UsableDevice, game::Device, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::RangedWeaponDevice, game::UsableDevice, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::MeleeWeaponDevice, game::UsableDevice, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::FlashlightDevice, game::UsableDevice, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::GrenadeDevice, game::UsableDevice, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::MolotovDevice, game::UsableDevice, NAMESPACE("Implementations.Devices"));
DESCRIBE(game::MapDevice, game::UsableDevice, NAMESPACE("Implementations.Devices"));
DESCRIBE_ASSET_CONTRACTS(Device, game::Device);
