/*
 * Follows a fighter through damage, death and revival, and pins the order in which its handlers
 * and listeners run. Health reaching zero or less adds a DeathAttribute, and removing that
 * attribute sets the health back to full, so the two handlers drive each other through events.
 * Most tests write those events into one shared log and compare the whole sequence, which also
 * proves that nothing extra was raised. The fixture's listeners subscribe after the fighter is
 * built, so they hear an event after the fighter's own handlers have answered it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "ragdoll/animation_follow_core.h"
#include "units/combat/combat_fixture.h"
#include "units/combat/death_attribute_handler.h"
#include "units/combat/health_attribute_handler.h"
#include "units/gameplay/effect_attributes.h"

namespace game::testing {
namespace {

using AttributeHandlerFn = engine::Delegate<void(std::shared_ptr<ITag>, std::shared_ptr<IAttribute>)>;

/// What one fighter went through, in order.
class HealthDeathTest : public CombatTest {
 protected:
  // Logs attribute and health events from now on. Call it after the setup, or the setup's own
  // changes end up in the log.
  void Watch(const Fighter& f) {
    f.unit->OnAttributeAdded().Subscribe(
        AttributeHandlerFn::FromFunction([log = log](std::shared_ptr<ITag>, std::shared_ptr<IAttribute> a) {
          log->push_back("added " + a->Type().Name());
        }));
    f.unit->OnAttributeRemoved().Subscribe(
        AttributeHandlerFn::FromFunction([log = log](std::shared_ptr<ITag>, std::shared_ptr<IAttribute> a) {
          log->push_back("removed " + a->Type().Name());
        }));
    f.Health()->OnValueChanged.Subscribe(engine::Delegate<void(int32_t)>::FromFunction(
        [log = log](int32_t v) { log->push_back("health " + std::to_string(v)); }));
  }
  // Makes a new weapon without an attacker for each hit, so hits in a row share nothing but their
  // target.
  void Hit(const Fighter& f, int32_t damage) { MakeWeapon(damage).provider->ProvideDamage(*f.receiver); }

  // Shared with the listeners, which still hear the world being torn down after the fixture is gone.
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST_F(HealthDeathTest, HealthAtZeroOrBelowDiesOnceAndNothingClamps) {
  struct Case {
    int32_t health, hit, after;
  };
  // The second row goes from 10 to -15 and then to -20, so health below zero is kept as it is and
  // further hits still lower it.
  for (const Case& c : {Case{10, 10, 0}, Case{10, 25, -15}}) {
    Fighter f = MakeFighter();
    f.Health()->SetValue(c.health);
    Watch(f);
    Hit(f, c.hit);
    EXPECT_EQ(f.Health()->Value(), c.after);
    Hit(f, 5);
    EXPECT_EQ(f.Health()->Value(), c.after - 5);
    // The death is added inside the health handler's call, before the later health listeners; the second hit raises
    // no death, and nothing clamps the health.
    EXPECT_EQ(*log, (std::vector<std::string>{"added DeathAttribute", "health " + std::to_string(c.after),
                                              "health " + std::to_string(c.after - 5)}));
    EXPECT_TRUE(f.unit->IsDead());
    EXPECT_TRUE(f.object->GetComponent<AnimationFollowCore>()->IsDead());
    // The log is shared by both rows, so it has to be emptied before the next fighter is watched.
    log->clear();
  }
}

// Here the body is dead while its health is positive. Setting 30 must neither add a second death
// nor take the existing one away, so the log holds the health change alone.
TEST_F(HealthDeathTest, HitThatLeavesHealthAboveZeroAddsNothingEvenOnADeadBody) {
  Fighter f = MakeFighter();
  f.unit->AddAttribute<EffectsTag, DeathAttribute>();
  Watch(f);
  f.Health()->SetValue(30);
  EXPECT_EQ(*log, std::vector<std::string>{"health 30"});
}

// The hit leaves -20 health and a death. Taking the death off is what refills the health to 100,
// with a single change event.
TEST_F(HealthDeathTest, RemovingTheDeathRestoresFullHealthOnce) {
  Fighter f = MakeFighter();
  Hit(f, 120);
  Watch(f);
  f.unit->RemoveAttribute<EffectsTag, DeathAttribute>();
  // The health handler answers inside the removed event, ahead of later listeners.
  EXPECT_EQ(*log, (std::vector<std::string>{"health 100", "removed DeathAttribute"}));
}

// The hit leaves 40 health, so the unit never died: the refill comes from disabling the handler,
// not from a removed death.
TEST_F(HealthDeathTest, DisablingTheHealthHandlerRestoresFullHealth) {
  Fighter f = MakeFighter();
  Hit(f, 60);
  f.object->GetComponent<HealthAttributeHandler>()->SetEnabled(false);
  EXPECT_EQ(f.Health()->Value(), 100);
}

// For the living fighter disabling must be silent. For the dead one it removes the death, and the
// health handler then answers with a full refill.
TEST_F(HealthDeathTest, DisablingTheDeathHandlerRevivesOnlyTheDead) {
  Fighter alive = MakeFighter();
  Watch(alive);
  alive.object->GetComponent<DeathAttributeHandler>()->SetEnabled(false);
  EXPECT_TRUE(log->empty());

  Fighter dead = MakeFighter();
  Hit(dead, 100);
  Watch(dead);
  dead.object->GetComponent<DeathAttributeHandler>()->SetEnabled(false);
  EXPECT_EQ(*log, (std::vector<std::string>{"health 100", "removed DeathAttribute"}));
}

TEST_F(HealthDeathTest, PooledFighterComesBackAliveAtFullHealth) {
  Fighter f = MakeFighter();
  Hit(f, 150);
  ASSERT_TRUE(f.unit->IsDead());
  // Leaving and re-entering play has to clear both the death and the -50 health, or a reused
  // fighter would come back dead.
  f.object->SetActive(false);
  f.object->SetActive(true);
  EXPECT_FALSE(f.unit->IsDead());
  EXPECT_FALSE((f.unit->ContainAttribute<EffectsTag, DeathAttribute>()));
  EXPECT_EQ(f.Health()->Value(), 100);
}

TEST_F(HealthDeathTest, KillingHitRunsTheDeathBeforeTheAttackIsRecorded) {
  Fighter f = MakeFighter();
  Hit(f, 60);
  auto previous = f.LastAttack();
  std::shared_ptr<AttackData> seenDuringDeath;
  // Starts as true so that the check for false below also proves the listener ran.
  bool deadDuringEvent = true;
  f.unit->OnDead.Subscribe(engine::Delegate<void(Unit*)>::FromFunction([&](Unit* u) {
    log->push_back("dead");
    deadDuringEvent = u->IsDead();
    seenDuringDeath = f.LastAttack();
  }));
  f.receiver->OnDamageReceived().Subscribe(IDamageReceiver::DamageEvent::Handler::FromFunction(
      [&](std::shared_ptr<AttackData>) { log->push_back("received"); }));
  // Health goes from 40 to -20. The death runs inside the damage step, so a listener to OnDead
  // still sees IsDead() as false and the previous attack as the last one. The killing record can
  // be read only after that, for example when OnDamageReceived is raised.
  Hit(f, 60);
  EXPECT_EQ(*log, (std::vector<std::string>{"dead", "received"}));
  EXPECT_FALSE(deadDuringEvent);
  EXPECT_EQ(seenDuringDeath, previous);
  EXPECT_NE(f.LastAttack(), previous);
}

TEST_F(HealthDeathTest, DeathPushesTheBodyBackwards) {
  Fighter f = MakeFighter();
  auto* body = f.object->GetComponent<engine::Rigidbody>();
  ASSERT_TRUE(body->IsKinematic());
  Hit(f, 100);
  // The body leaves kinematic mode within the hit itself, while the velocity is read a few frames
  // later.
  EXPECT_FALSE(body->IsKinematic());
  Frames(3);
  // Mass 1 and no gravity: an impulse of (0, 0, -2) leaves that velocity.
  EXPECT_NEAR(body->Velocity().x, 0, 1e-4f);
  EXPECT_NEAR(body->Velocity().z, -2, 1e-3f);
}

}  // namespace
}  // namespace game::testing
