/*
 * Checks that a grenade asks to be thrown when the device in its owner's hand finishes a reload.
 * The grenade reads the held device from the owner, so the test changes what is held, plays a
 * reload on one gun and looks for the use request on the grenade. Only the gun in hand may cause
 * it, and after Deactivate neither gun may.
 */
#include <gtest/gtest.h>

#include "match/devices/device.h"
#include "support/engine_test.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_target.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game::testing {
namespace {

/// An owner with a target, two guns it can hold and a grenade on its belt.
class GrenadeDeviceTest : public EngineTest {
 protected:
  GrenadeDeviceTest() {
    owner = &world().CreateObject("Owner").AddComponent<Unit>();
    owner->AddAttribute<VariablesTag, DeviceAttribute>();
    owner->AddAttribute<VariablesTag, CombatTargetAttribute>();
    target = &world().CreateObject("Target").AddComponent<CombatTarget>();
    owner->GetAttribute<VariablesTag, CombatTargetAttribute>()->SetValue(engine::Ref<ICombatTarget>(target));
    first = &world().CreateObject("First").AddComponent<RangedWeaponDevice>();
    second = &world().CreateObject("Second").AddComponent<RangedWeaponDevice>();
    grenade = &world().CreateObject("Grenade").AddComponent<GrenadeDevice>();
  }
  // Null empties the hand.
  void Hold(Device* device) { owner->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(device); }
  /// Starts and ends one reload of `gun`; true when the grenade asked to be thrown.
  bool ThrownOnReloadOf(Device& gun) {
    // A request left by an earlier reload would count as a new one.
    grenade->RemoveAttribute<EffectsTag, UseEffectAttribute>();
    gun.AddAttribute<EffectsTag, ReloadEffectAttribute>();
    Frames(2);
    gun.RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
    // Read with no frame in between: the request is there as soon as the reload ends.
    return grenade->ContainAttribute<EffectsTag, UseEffectAttribute>();
  }

  Unit* owner = nullptr;
  CombatTarget* target = nullptr;
  RangedWeaponDevice* first = nullptr;
  RangedWeaponDevice* second = nullptr;
  GrenadeDevice* grenade = nullptr;
};

TEST_F(GrenadeDeviceTest, FollowsTheReloadsOfWhicheverDeviceIsHeld) {
  grenade->Activate(owner);  // nothing held yet
  Hold(first);
  EXPECT_TRUE(ThrownOnReloadOf(*first));
  Hold(second);
  EXPECT_FALSE(ThrownOnReloadOf(*first));
  EXPECT_TRUE(ThrownOnReloadOf(*second));
  Hold(nullptr);
  EXPECT_FALSE(ThrownOnReloadOf(*second));
  Hold(second);
  grenade->Deactivate();
  // Active again, so that the silence below comes from the ended subscriptions and not from an
  // inactive object.
  grenade->GetSceneObject().SetActive(true);
  EXPECT_FALSE(ThrownOnReloadOf(*second));
  EXPECT_FALSE(ThrownOnReloadOf(*first));
  EXPECT_EQ(first->OnAttributeAdded().Count(), 0u);
  EXPECT_EQ(second->OnAttributeAdded().Count(), 0u);
}

}  // namespace
}  // namespace game::testing
