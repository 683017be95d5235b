/*
 * Plays melee attacks on a swordsman template, started by adding an AttackEffectAttribute to the
 * unit or to its club. The unit's attack shows a hitbox for a frame, and what it touches loses
 * health; the club's attack is a timed state. Frames must run for a swing to end.
 */
#include <gtest/gtest.h>

#include "units/combat/attack_handlers.h"
#include "units/combat/combat_fixture.h"
#include "units/gameplay/effect_attributes.h"

namespace game::testing {
namespace {

class MeleeAttackTest : public CombatTest {
 protected:
  MeleeAttackTest() {
    engine::SceneObject& o = Instantiate("templates/swordsman");
    unit = o.GetComponent<Unit>();
    hitbox = o.Find("Hitbox");
    club = o.Find("Club")->GetComponent<ProbeSource>();
  }
  bool Attacking(IAttributable& a) { return a.ContainAttribute<EffectsTag, AttackEffectAttribute>(); }

  Unit* unit = nullptr;
  engine::SceneObject* hitbox = nullptr;
  ProbeSource* club = nullptr;
};

// Each swing costs 20, so the victim reads 80 and then 60. The repeated request within one swing
// must not cost another 20.
TEST_F(MeleeAttackTest, AnAttackShowsTheHitboxForOneFrameAndHitsWhatItTouches) {
  Fighter victim = MakeFighter({0, 0, 1.2f});
  Fighter bystander = MakeFighter({0, 0, -3});
  Frames(2);
  unit->AddAttribute<EffectsTag, AttackEffectAttribute>();
  EXPECT_TRUE(hitbox->IsActiveSelf());
  unit->AddAttribute<EffectsTag, AttackEffectAttribute>();  // already attacking: no second swing
  Frames(1);
  EXPECT_FALSE(hitbox->IsActiveSelf());
  EXPECT_FALSE(Attacking(*unit));
  EXPECT_EQ(victim.Health()->Value(), 80);
  EXPECT_EQ(bystander.Health()->Value(), 100);
  Frames(10);
  EXPECT_EQ(victim.Health()->Value(), 80);  // the swing is over

  unit->AddAttribute<EffectsTag, AttackEffectAttribute>();
  Frames(1);
  EXPECT_EQ(victim.Health()->Value(), 60);
}

TEST_F(MeleeAttackTest, DisablingMidSwingEndsTheAttackAtOnceAndTheHitboxStillHides) {
  Frames(1);
  unit->AddAttribute<EffectsTag, AttackEffectAttribute>();
  // The effect goes away inside this call, but the hitbox is checked a frame later.
  unit->GetSceneObject().GetComponent<UnitAttackAttributeHandler>()->SetEnabled(false);
  EXPECT_FALSE(Attacking(*unit));
  Frames(1);
  EXPECT_FALSE(hitbox->IsActiveSelf());
}

TEST_F(MeleeAttackTest, ADeviceSwingLastsItsAttackDurationOfGameTime) {
  Frames(1);
  club->AddAttribute<EffectsTag, AttackEffectAttribute>();
  Frames(33);  // 0.55 s
  EXPECT_TRUE(Attacking(*club));
  // At 60 frames a second, 33 frames are 0.55 s and 39 are 0.65 s, so the attack has to end
  // between the two.
  Frames(6);
  EXPECT_FALSE(Attacking(*club));
}

}  // namespace
}  // namespace game::testing
