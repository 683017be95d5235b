#pragma once
#include <memory>

#include "framework/attributes/abstract_attribute.h"

namespace game {

/// A flag with no value whose class is its identity: setting it from another changes nothing, a copy is a new one.
template <typename Self, typename Base = IAttribute>
class MarkerKind : public Kind<Self, Base> {
 public:
  void SetInstance(const IAttribute*) override {}
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<Self>(); }
};

// Requests, removed by the handler that serves them right after its call.
class UseEffectAttribute final : public MarkerKind<UseEffectAttribute> {};
class AlternativeUseEffectAttribute final : public MarkerKind<AlternativeUseEffectAttribute> {};
class RefreshEffectAttribute final : public MarkerKind<RefreshEffectAttribute> {};

// States that last while their work runs.
class ShootEffectAttribute final : public MarkerKind<ShootEffectAttribute> {};
class ReloadEffectAttribute final : public MarkerKind<ReloadEffectAttribute> {};
class AimEffectAttribute final : public MarkerKind<AimEffectAttribute> {};
class ShineEffectAttribute final : public MarkerKind<ShineEffectAttribute> {};
class MoveEffectAttribute final : public MarkerKind<MoveEffectAttribute> {};
/// The object is dead; its removal brings it back to full health.
class DeathAttribute : public MarkerKind<DeathAttribute> {};

// Markers on the generic base: they all share one hash.
/// One shot has left the device.
class ShootCompleteEffectAttribute final : public AbstractAttribute<ShootCompleteEffectAttribute> {};
/// The magazine is empty or the swing is spent.
class ReloadRequiredAttribute final : public AbstractAttribute<ReloadRequiredAttribute> {};
/// A melee attack is in progress.
class AttackEffectAttribute final : public AbstractAttribute<AttackEffectAttribute> {};
/// A critical shot or hit.
class CriticalEffectAttribute final : public AbstractAttribute<CriticalEffectAttribute> {};
/// A hit on a body part whose multiplier is above 1.
class HeadshotEffectAttribute final : public AbstractAttribute<HeadshotEffectAttribute> {};

// How a device is held; nothing in code reads them.
/// Base of the one-handed markers; each subclass makes its own copy.
class OneHandedDeviceAttribute : public Kind<OneHandedDeviceAttribute, IAttribute> {
 public:
  void SetInstance(const IAttribute*) override {}
};
class LeftHandedDeviceAttribute final : public MarkerKind<LeftHandedDeviceAttribute, OneHandedDeviceAttribute> {};
class RightHandedDeviceAttribute final : public MarkerKind<RightHandedDeviceAttribute, OneHandedDeviceAttribute> {};
class TwoHandedDeviceAttribute final : public MarkerKind<TwoHandedDeviceAttribute> {};

}  // namespace game
