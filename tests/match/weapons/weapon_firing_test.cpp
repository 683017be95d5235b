/*
 * Drives guns through the attributes of the unit that holds them and checks what comes back on the
 * gun, the unit and the projectiles. A use effect added to the unit asks the held device for a
 * shot, a refresh effect asks for a reload, and a null device value puts the gun away. Requests
 * are answered inside the AddAttribute call, while spending a round, flying and refilling need
 * frames, so tests check some things at once and others after Frames. Frame counts assume 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include "economy/equipment/equipment_attributes.h"
#include "economy/items/item_attributes.h"
#include "engine/core/log.h"
#include "match/match_fixture.h"
#include "support/engine_test.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/transform_attributes.h"

namespace game::testing {
namespace {

class WeaponFiringTest : public MatchTest {
 protected:
  // Hands out the gun's live attribute, not a copy: tests empty a gun by setting the value through
  // it.
  static std::shared_ptr<MagazineCapacityAttribute> Magazine(Device& device) {
    return device.GetAttribute<CharacteristicsTag, MagazineCapacityAttribute>();
  }
  // Dereferences the attribute and its value unchecked, so the unit must hold a device. Take the
  // reference before putting the gun away.
  static Device& Held(Unit& unit) { return *unit.GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get(); }
  /// Live bullets in the scene.
  int FlyingBullets() {
    int count = 0;
    // The list also holds bullets resting in the pool, so only objects active in the hierarchy
    // count as flying.
    for (auto* projectile : AllProjectiles())
      if (projectile->GetSceneObject().IsActiveInHierarchy()) ++count;
    return count;
  }
};

TEST_F(WeaponFiringTest, FactoryMountsTheItemsDeviceWithItsNumbersAndReusesItFromThePool) {
  engine::SceneObject& hand = engine.world().CreateObject("Hand");
  // Off the origin, so a device left at a default position would fail the check below.
  hand.GetTransform().SetPosition({1, 2, 3});
  auto task = devices->SpawnDevice("pistol", &hand.GetTransform());
  Device* device = Finish(task);
  ASSERT_TRUE(device);
  EXPECT_EQ(device->GetTransform().Position(), glm::vec3(1, 2, 3));
  EXPECT_EQ((device->GetAttribute<ParametersTag, ItemAttribute>()->Value()), "pistol");
  EXPECT_EQ(Magazine(*device)->MaxValue(), 3);
  // The item's damage is not on the template: the device gets its own copy.
  auto damage = device->GetAttribute<CharacteristicsTag, DamageAttribute>();
  ASSERT_TRUE(damage);
  // Writing 1 here while the item still reads 25 shows that the two share no attribute; otherwise
  // one gun's change would reach the item's data.
  damage->SetValue(1);
  auto* item = container.Get<ItemsManager>()->GetItemData("pistol");
  EXPECT_EQ((item->GetAttribute<CharacteristicsTag, DamageAttribute>()->Value()), 25);

  // Emptied before its release, so the full magazine further down can only come from being spawned
  // again.
  Magazine(*device)->SetValue(0);
  devices->ReleaseDevice(device);
  // Releasing null is accepted and must not disturb the pool: the next spawn still returns the
  // first device.
  devices->ReleaseDevice(nullptr);
  Device* again = Finish(devices->SpawnDevice("pistol", &hand.GetTransform()));
  EXPECT_EQ(again, device);
  EXPECT_EQ(Magazine(*again)->Value(), 3);
  ErrorLog errors;  // an unknown item is quietly nothing, like an item without a device
  EXPECT_EQ(Finish(devices->SpawnDevice("ghost", &hand.GetTransform())), nullptr);
  EXPECT_EQ(Finish(devices->SpawnDevice(std::string(), &hand.GetTransform())), nullptr);
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(WeaponFiringTest, UseRequestsRunShotCyclesNoFasterThanTheAttackRateUntilTheMagazineIsEmpty) {
  Unit& unit = MakeShooter({0, 0, 40});
  Device& pistol = Held(unit);
  EXPECT_TRUE(pistol.GetSceneObject().IsActiveInHierarchy());
  // Frame numbers at which the magazine went down, for instance 1, 31 and 61.
  std::vector<int> spentAt;
  // A use request every frame for two seconds.
  for (int frame = 0; frame < 120; ++frame) {
    unit.AddAttribute<EffectsTag, UseEffectAttribute>();
    // The request is gone before the next frame, even when a running cycle or an empty magazine
    // keeps it from firing. That is what lets the loop add a new one every frame.
    EXPECT_FALSE((unit.ContainAttribute<EffectsTag, UseEffectAttribute>()));
    const int before = Magazine(pistol)->Value();
    Frames();
    if (Magazine(pistol)->Value() < before) spentAt.push_back(frame);
  }
  // Three cycles half a second (30 frames) apart, then the empty gun refuses.
  ASSERT_EQ(spentAt.size(), 3u);
  EXPECT_NEAR(spentAt[1] - spentAt[0], 30, 1);
  EXPECT_NEAR(spentAt[2] - spentAt[1], 30, 1);
  EXPECT_EQ(Magazine(pistol)->Value(), 0);
  // At 30 m/s even 40 m takes 80 frames, and the third shot leaves about 60 frames after the
  // first, so no bullet is back in the pool in time and three are made.
  EXPECT_EQ(AllProjectiles().size(), 3u);
  EXPECT_TRUE((pistol.ContainAttribute<EffectsTag, ReloadRequiredAttribute>()));
  EXPECT_TRUE((unit.ContainAttribute<EffectsTag, ShootEffectAttribute>()));  // the owner's copy is the animation's

  // Refresh: a reload of one second refills the magazine, and the gun shoots again.
  unit.AddAttribute<EffectsTag, RefreshEffectAttribute>();
  EXPECT_FALSE((pistol.ContainAttribute<EffectsTag, ReloadRequiredAttribute>()));
  EXPECT_TRUE((pistol.ContainAttribute<EffectsTag, ReloadEffectAttribute>()));
  // 55 frames are 0.92 s, just short of the reload, and the ten after them make 1.08 s. The
  // magazine still reads 0 at the first check, so the rounds arrive together at the end.
  Frames(55);
  EXPECT_EQ(Magazine(pistol)->Value(), 0);
  Frames(10);
  EXPECT_EQ(Magazine(pistol)->Value(), 3);
  EXPECT_FALSE((pistol.ContainAttribute<EffectsTag, ReloadEffectAttribute>()));
  unit.AddAttribute<EffectsTag, UseEffectAttribute>();
  EXPECT_TRUE((pistol.ContainAttribute<EffectsTag, ShootEffectAttribute>()));
}

TEST_F(WeaponFiringTest, RequestWithoutDeviceIsLoggedAndRemoved) {
  // The counter is shared by the whole log, so it is cleared first to make the exact count below
  // mean this request alone.
  engine::Log::ResetCounts();
  // Made straight from the template instead of through MakeShooter, which leaves the unit without
  // a gun.
  Unit& unit = *Instantiate("templates/shooter").GetComponent<Unit>();
  unit.AddAttribute<EffectsTag, UseEffectAttribute>();
  EXPECT_FALSE((unit.ContainAttribute<EffectsTag, UseEffectAttribute>()));
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

TEST_F(WeaponFiringTest, PuttingTheGunAwayDuringAReloadLeavesItFull) {
  Unit& unit = MakeShooter({0, 0, 40});
  Device& pistol = Held(unit);
  Magazine(pistol)->SetValue(0);
  unit.AddAttribute<EffectsTag, RefreshEffectAttribute>();
  // Five frames into a reload of sixty, so the full magazine below cannot come from the timer.
  Frames(5);
  // Putting the gun away takes effect inside this call: with no frame in between, the object is
  // inactive, the magazine full and the reload effect gone from gun and holder.
  unit.GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(nullptr);
  EXPECT_FALSE(pistol.GetSceneObject().IsActiveInHierarchy());
  EXPECT_EQ(Magazine(pistol)->Value(), 3);
  EXPECT_FALSE((pistol.ContainAttribute<EffectsTag, ReloadEffectAttribute>()));
  EXPECT_FALSE((unit.ContainAttribute<EffectsTag, ReloadEffectAttribute>()));
}

TEST_F(WeaponFiringTest, BulletHitsABodyPartWithItsMultiplierAndDies) {
  engine::SceneObject& head = Instantiate("templates/body_part");
  head.GetTransform().SetPosition({0, 0, 10});
  Unit& target = *head.GetComponent<Unit>();
  Unit& unit = MakeShooter({0, 0, 10});
  unit.AddAttribute<EffectsTag, UseEffectAttribute>();
  // The head is 10 m away, 20 frames at 30 m/s; the rest is margin for the shot to start and the
  // hit to land.
  Frames(30);
  // 25 x 1.5 = 37.5, rounded half to even.
  EXPECT_EQ((target.GetAttribute<CharacteristicsTag, HealthAttribute>()->Value()), 62);
  auto attack = target.GetAttribute<VariablesTag, LastAttackAttribute>()->Value();
  ASSERT_TRUE(attack);
  // The attack records the rounded damage, the same 38 that the health lost: 100 - 38 = 62.
  EXPECT_EQ((attack->GetAttribute<DynamicsTag, DamageAttribute>()->Value()), 38);
  EXPECT_EQ((attack->GetAttribute<DynamicsTag, WeaponIdAttribute>()->Value()), WeaponId::Shotgun);
  const glm::vec3 direction = attack->GetAttribute<DynamicsTag, MoveDirectionAttribute>()->Value();
  EXPECT_NEAR(direction.z, 1.0f, 1e-4f);
  EXPECT_TRUE((attack->ContainAttribute<VariablesTag, HeadshotEffectAttribute>()));
  EXPECT_EQ(FlyingBullets(), 0);
}

TEST_F(WeaponFiringTest, BulletWithNothingInTheWayDiesAfterFiftyMetresAndGoesBackToThePool) {
  Unit& unit = MakeShooter({0, 0, 100});
  unit.AddAttribute<EffectsTag, UseEffectAttribute>();
  Frames(3);
  ASSERT_EQ(FlyingBullets(), 1);
  // The only projectile so far, so the front one is the bullet just fired. The pointer stays
  // usable after the flight because the pool keeps the object.
  Projectile* bullet = AllProjectiles().front();
  // 50 m at 30 m/s: a little under 1.7 s.
  Frames(95);
  EXPECT_EQ(FlyingBullets(), 1);
  EXPECT_LT(bullet->GetTransform().Position().z, 50.5f);
  // Frame 98 was 49 m into the flight at most; frame 108 would be 54 m, so the range limit must
  // have ended it in between.
  Frames(10);
  EXPECT_EQ(FlyingBullets(), 0);
  // The death mark must not stay on a pooled bullet, or it would go along into the next flight.
  EXPECT_FALSE((bullet->ContainAttribute<EffectsTag, DeathAttribute>()));
  EXPECT_NEAR(bullet->GetTransform().Position().z, 50.0f, 1.0f);

  // The next shot takes the same bullet from the pool.
  Frames(30);
  unit.AddAttribute<EffectsTag, UseEffectAttribute>();
  Frames(3);
  EXPECT_TRUE(bullet->GetSceneObject().IsActiveInHierarchy());
}

TEST_F(WeaponFiringTest, HolderWithoutAnAimPointFiresAlongTheMuzzle) {
  Unit& unit = MakeShooter({0, 0, 100});
  // Without this the shot would head for the aim point given to MakeShooter, and the muzzle's
  // direction would not be tested.
  unit.GetAttribute<VariablesTag, LocalTargetTransformAttribute>()->SetValue(nullptr);
  Device& pistol = Held(unit);
  const engine::Transform& muzzle = *pistol.GetAttribute<ParametersTag, SpawnPointAttribute>()->Value();
  // Position and direction are copied before the shot, so later movement of the gun cannot change
  // what the flight is compared with.
  const glm::vec3 from = muzzle.Position();
  const glm::vec3 along = muzzle.Forward();
  unit.AddAttribute<EffectsTag, UseEffectAttribute>();
  Frames(20);
  ASSERT_EQ(FlyingBullets(), 1);
  const glm::vec3 flown = AllProjectiles().front()->GetTransform().Position() - from;
  // Makes sure there is a real distance to normalize. The dot product below then allows about 2.6
  // degrees off the muzzle's direction.
  EXPECT_GT(glm::length(flown), 1.0f);
  EXPECT_NEAR(glm::dot(glm::normalize(flown), along), 1.0f, 1e-3f);
}

TEST_F(WeaponFiringTest, PreloadLeavesInactiveBulletsInThePool) {
  auto contract = *projectiles->ProjectileContracts().Find("bullet");
  // A count of zero has nothing to wait for: the task is done on return, before any frame.
  auto none = projectiles->PreloadProjectiles(contract, 0);
  EXPECT_TRUE(none.IsDone());
  auto task = projectiles->PreloadProjectiles(contract, 3);
  for (int i = 0; i < 5 && !task.IsDone(); ++i) Frames();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(AllProjectiles().size(), 3u);
  EXPECT_EQ(FlyingBullets(), 0);
  // Extra frames after the task is done, so a death mark that turns up late on a warmed bullet is
  // caught too.
  Frames(5);
  for (auto* projectile : AllProjectiles()) EXPECT_FALSE((projectile->ContainAttribute<EffectsTag, DeathAttribute>()));
}

}  // namespace
}  // namespace game::testing
