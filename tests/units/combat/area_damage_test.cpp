#include <gtest/gtest.h>

#include <utility>

#include "units/combat/combat_fixture.h"
#include "units/gameplay/effect_attributes.h"

namespace game::testing {
namespace {

class AreaDamageTest : public CombatTest {
 protected:
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(AreaDamageTest, TickProviderHitsInItsFirstFrameThenEveryTickRate) {
  Fighter victim = MakeFighter({1, 0, 0});
  MakeFighter({5, 0, 0});  // out of reach
  engine::SceneObject& fire = Instantiate("templates/fire");
  Frames(2);
  fire.SetActive(true);
  Frames(1);
  EXPECT_EQ(victim.Health()->Value(), 99);
  Seconds(0.45);
  EXPECT_EQ(victim.Health()->Value(), 99);
  Seconds(0.1);
  EXPECT_EQ(victim.Health()->Value(), 98);
  Seconds(1.0);
  EXPECT_EQ(victim.Health()->Value(), 96);

  // Put out and lit again: the first frame burns at once.
  fire.SetActive(false);
  fire.SetActive(true);
  Frames(1);
  EXPECT_EQ(victim.Health()->Value(), 95);
}

TEST_F(AreaDamageTest, AutoProviderWaitsItsDelayAfreshOnEachEnable) {
  Fighter victim = MakeFighter({0, 0, 1});
  Fighter dead = MakeFighter({0, 0, -1});
  dead.unit->AddAttribute<EffectsTag, DeathAttribute>();
  engine::SceneObject& mine = Instantiate("templates/mine");
  Frames(2);
  mine.SetActive(true);
  Seconds(0.5);
  mine.SetActive(false);
  Seconds(2);
  EXPECT_EQ(victim.Health()->Value(), 100);

  mine.SetActive(true);
  Seconds(0.9);
  EXPECT_EQ(victim.Health()->Value(), 100);
  Seconds(0.2);
  EXPECT_EQ(victim.Health()->Value(), 70);
  EXPECT_FALSE(dead.LastAttack());  // the dead are not hit
  Seconds(2);
  EXPECT_EQ(victim.Health()->Value(), 70);
}

TEST_F(AreaDamageTest, ExplosionHitsEveryoneInItsRadiusOnceWhereItStands) {
  Fighter near = MakeFighter({1, 0, 0});
  Fighter edge = MakeFighter({0, 0, 2.3f});  // its collider of radius 0.5 reaches into the blast
  Fighter far = MakeFighter({3, 0, 0});
  Fighter dead = MakeFighter({0, 0, -1});
  dead.unit->AddAttribute<EffectsTag, DeathAttribute>();
  engine::SceneObject& blast = Instantiate("templates/blast");
  Frames(2);
  blast.SetActive(true);  // no mover: it never takes a step
  Frames(1);
  EXPECT_EQ(near.Health()->Value(), 70);
  EXPECT_EQ(edge.Health()->Value(), 70);
  EXPECT_EQ(far.Health()->Value(), 100);
  EXPECT_FALSE(dead.LastAttack());
  Frames(30);  // one blast, one hit
  EXPECT_EQ(near.Health()->Value(), 70);

  // Put out before the end of its frame, it hits nobody; lit again, it goes off afresh.
  blast.SetActive(false);
  blast.SetActive(true);
  blast.SetActive(false);
  Frames(2);
  EXPECT_EQ(near.Health()->Value(), 70);
  blast.SetActive(true);
  Frames(1);
  EXPECT_EQ(near.Health()->Value(), 40);

  // Lit during a frame, as a dying projectile's blast is, it goes off at the end of that same frame.
  blast.SetActive(false);
  bool lit = false;
  const auto light = engine::Event<>::Handler::FromFunction([&] {
    if (!std::exchange(lit, true)) blast.SetActive(true);
  });
  engine.onUpdate.Subscribe(light);
  Frames(1);
  EXPECT_EQ(near.Health()->Value(), 10);
  engine.onUpdate.Unsubscribe(light);
}

}  // namespace
}  // namespace game::testing
