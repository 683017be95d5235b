/*
 * Exercises the devices a unit gets for the ids in its skill list, and the throw made with one of
 * them. Adding an id starts a spawn that takes some frames, while removing it or disabling the
 * handler takes the device away at once. Tests therefore place Frames calls where a spawn must be
 * finished and leave them out where it must not be. The throw test adds a use request to the
 * grenade and reads where the resulting projectile is to end.
 */
#include <gtest/gtest.h>

#include "match/devices/skill_handlers.h"
#include "match/match_fixture.h"
#include "match/projectiles/projectile_movement.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_target.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/value_attributes.h"

namespace game::testing {
namespace {

class SkillsTest : public MatchTest {
 protected:
  /// Built under an inactive holder and injected before any hook runs, as the factories do.
  Unit& MakeSkilled() {
    engine::SceneObject& holder = engine.world().CreateObject("Holder");
    holder.SetActive(false);
    engine::SceneObject& o =
        engine.catalogue().Instantiate(Load<engine::Template>("templates/skilled"), &holder, scene);
    o.Visit([&](engine::SceneObject& each) {
      for (auto& c : each.Components()) container.Inject(*c);
    });
    holder.SetActive(true);
    // Gives the devices of the listed skills time to spawn.
    Frames(10);
    return *o.GetComponent<Unit>();
  }
  static ActiveSkillsHandler& Skills(Unit& unit) { return *unit.GetSceneObject().GetComponent<ActiveSkillsHandler>(); }
  static std::shared_ptr<ActiveSkillsAttribute> List(Unit& unit) {
    return unit.GetAttribute<VariablesTag, ActiveSkillsAttribute>();
  }
  CombatTarget& MakeTarget(glm::vec3 position) {
    engine::SceneObject& o = Instantiate("templates/target");
    o.GetTransform().SetPosition(position);
    return *o.GetComponent<CombatTarget>();
  }
  /// Active devices below the unit's belt.
  static size_t DevicesOnBelt(Unit& unit) {
    std::vector<Device*> devices;
    unit.GetSceneObject().Find("Belt")->GetComponentsInChildren<Device>(devices);
    return devices.size();
  }
};

TEST_F(SkillsTest, EachListedSkillGetsOneDeviceOwnedByTheUnitUntilItIsRemovedOrDisabled) {
  Unit& unit = MakeSkilled();
  ActiveSkillsHandler& skills = Skills(unit);
  ASSERT_NE(skills.SkillDevice("grenade"), nullptr);
  ASSERT_NE(skills.SkillDevice("pistol"), nullptr);
  EXPECT_EQ(skills.SkillDevice("grenade")->Owner(), &unit);
  EXPECT_EQ(skills.SkillDevice("pistol")->Owner(), &unit);
  EXPECT_EQ(&skills.SkillDevice("grenade")->GetTransform().Parent()->GetSceneObject(),
            unit.GetSceneObject().Find("Belt"));
  EXPECT_EQ(DevicesOnBelt(unit), 2u);

  List(unit)->Add("grenade");  // listed already: nothing new
  Frames(10);
  EXPECT_EQ(DevicesOnBelt(unit), 2u);

  Device* pistol = skills.SkillDevice("pistol");
  List(unit)->Remove("pistol");
  EXPECT_EQ(skills.SkillDevice("pistol"), nullptr);
  // No frame has run since the removal, which clears the owner at once; the pointer still leads to
  // a live device.
  EXPECT_EQ(pistol->Owner(), nullptr);
  EXPECT_EQ(DevicesOnBelt(unit), 1u);

  skills.SetEnabled(false);
  EXPECT_EQ(skills.SkillDeviceCount(), 0u);
  EXPECT_EQ(DevicesOnBelt(unit), 0u);
  skills.SetEnabled(true);
  Frames(10);
  EXPECT_NE(skills.SkillDevice("grenade"), nullptr);
  // Only the grenade comes back, since the pistol is no longer in the list.
  EXPECT_EQ(DevicesOnBelt(unit), 1u);
}

TEST_F(SkillsTest, ASpawnThatEndsAfterItsSkillWentIsPutAwayAndUnknownIdsAreIgnored) {
  Unit& unit = MakeSkilled();
  ActiveSkillsHandler& skills = Skills(unit);
  List(unit)->Add("shotgun");
  List(unit)->Remove("shotgun");  // still spawning
  List(unit)->Add("nothing");     // the factory has no device for it
  List(unit)->Remove("nothing");
  List(unit)->Add("minigun");
  skills.SetEnabled(false);  // still spawning too
  skills.SetEnabled(true);
  Frames(10);
  EXPECT_EQ(skills.SkillDevice("shotgun"), nullptr);
  EXPECT_NE(skills.SkillDevice("minigun"), nullptr);
  // Minigun was asked for twice, before the handler was disabled and when it was enabled again,
  // but only one device may stay.
  EXPECT_EQ(skills.SkillDeviceCount(), 3u);
  EXPECT_EQ(DevicesOnBelt(unit), 3u);  // grenade, pistol and one minigun
}

TEST_F(SkillsTest, AThrowGoesAtTheNearestTargetOtherThanTheOneAlreadyFought) {
  Unit& unit = MakeSkilled();
  Device& grenade = *Skills(unit).SkillDevice("grenade");
  auto& thrower = *grenade.GetSceneObject().GetComponent<ThrowableSkillUseHandler>();
  // Returns the last projectile, which may be an earlier one if nothing new was thrown; the end
  // position tells them apart.
  auto throwAt = [&]() -> Projectile* {
    grenade.AddAttribute<EffectsTag, UseEffectAttribute>();
    Frames(2);
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_FALSE((grenade.ContainAttribute<EffectsTag, UseEffectAttribute>()));
    return thrower.LastProjectile();
  };
  auto endOf = [](Projectile* p) { return p->GetAttribute<VariablesTag, EndPositionAttribute>()->Value(); };

  EXPECT_EQ(throwAt(), nullptr);  // nobody in reach: nothing thrown, the use still ends

  CombatTarget& fought = MakeTarget({0, 0, 3});
  unit.GetAttribute<VariablesTag, CombatTargetAttribute>()->SetValue(engine::Ref<ICombatTarget>(&fought));
  // Lets the new target take effect before the throw looks for one.
  Frames(2);
  Projectile* first = throwAt();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(endOf(first), glm::vec3(0, 0, 3));  // alone, the fought target is the choice

  MakeTarget({6, 0, 0});
  MakeTarget({0, 0, 14});  // out of reach
  Frames(2);
  Projectile* second = throwAt();
  ASSERT_NE(second, nullptr);
  // The fought target is nearer, at 3 against 6, but gives way as long as another is in reach.
  EXPECT_EQ(endOf(second), glm::vec3(6, 0, 0));
}

}  // namespace
}  // namespace game::testing
