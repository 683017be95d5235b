/*
 * Checks how a hit turns into damage and into an attack record. The first test calls the
 * provider's formula directly with a table of inputs. The others send hits through ProvideDamage,
 * or data straight to ReceiveDamage, and look at the target's health, the events on both sides and
 * the last attack it keeps. A hit ends in one record shared by provider, receiver and listeners,
 * so the tests compare pointers as well as values. Fighters start at 100 health, which the
 * expected numbers rely on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "units/combat/combat_fixture.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/position_attributes.h"
#include "units/units/unit_attributes.h"

namespace game::testing {
namespace {

class DamageTest : public CombatTest {};

// One row of the formula table. An empty damage or critMultiplier means the attribute is not added
// to the source at all, which is a different case from a zero. The expected number is compared
// with both the value and the maximum of the recorded damage.
struct FormulaCase {
  std::optional<int32_t> damage;  // none: the source has no DamageAttribute
  bool critical;
  std::optional<float> critMultiplier;
  float multiplier;
  int32_t expected;
  bool headshot;
};

// Halves go to the even neighbour: 25 * 1.5 = 37.5 gives 38, 15 * 1.5 = 22.5 gives 22, 5 * 0.5 =
// 2.5 gives 2 and 7 * 0.5 = 3.5 gives 4. A critical hit of 20 gives 40 at multiplier 1 but stops
// at 50 at multiplier 2, with or without a crit multiplier attribute.
TEST_F(DamageTest, FormulaRoundsHalfToEvenAndCapsCriticalHits) {
  const std::vector<FormulaCase> cases = {
      {25, false, {}, 1, 25, false},  {25, false, {}, 1.5f, 38, true}, {15, false, {}, 1.5f, 22, true},
      {5, false, {}, 0.5f, 2, false}, {7, false, {}, 0.5f, 4, false},  {20, true, 1.0f, 1, 40, false},
      {20, true, 1.2f, 2, 50, true},  {20, true, {}, 1, 40, false},    {20, true, {}, 2, 50, true},
      {20, false, 3.0f, 2, 40, true}, {{}, false, {}, 1.5f, 0, true},
  };
  Fighter target = MakeFighter();
  for (const FormulaCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "damage " << c.damage.value_or(-1) << " multiplier " << c.multiplier);
    engine::SceneObject& o = engine.world().CreateObject("Source");
    auto& source = o.AddComponent<ProbeSource>();
    auto& provider = o.AddComponent<ColliderDamageProvider>();
    provider.SetDamageSource(&source);
    if (c.damage) {
      auto d = std::make_shared<DamageAttribute>();
      d->SetValue(*c.damage);
      source.AddAttribute<CharacteristicsTag, DamageAttribute>(nullptr, d);
    }
    if (c.critMultiplier) {
      auto m = std::make_shared<CritMultiplierAttribute>();
      m->SetValue(*c.critMultiplier);
      source.AddAttribute<CharacteristicsTag, CritMultiplierAttribute>(nullptr, m);
    }
    // The crit multiplier alone does nothing: the row with 3.0 and no critical effect expects 20 *
    // 2 = 40.
    if (c.critical) source.AddAttribute<VariablesTag, CriticalEffectAttribute>();

    auto record = provider.GetBasicDamageData(provider, *target.receiver, c.multiplier);
    auto damage = record->GetAttribute<DynamicsTag, DamageAttribute>();
    EXPECT_EQ(damage->Value(), c.expected);
    EXPECT_EQ(damage->MaxValue(), c.expected);
    // In the table the headshot mark follows the multiplier and not the damage: 1.5 and 2 set it,
    // 1 and 0.5 do not, and the source without damage still gets it at 1.5.
    EXPECT_EQ((record->ContainAttribute<VariablesTag, HeadshotEffectAttribute>()), c.headshot);
    EXPECT_EQ((record->ContainAttribute<VariablesTag, CriticalEffectAttribute>()), c.critical);
    EXPECT_EQ((record->GetAttribute<DynamicsTag, DamageSourceAttribute>()->Value().Get()), &provider);
    EXPECT_TRUE((record->ContainAttribute<DynamicsTag, AttackerAttribute>()));
  }
}

TEST_F(DamageTest, HeadHitLowersHealthRecordsAndAnnouncesTheAttack) {
  Fighter shooter = MakeFighter();
  Fighter target = MakeFighter({0, 0, 5});
  Weapon weapon = MakeWeapon(25, &shooter);
  std::vector<std::shared_ptr<AttackData>> received, provided;
  target.receiver->OnDamageReceived().Subscribe(IDamageReceiver::DamageEvent::Handler::FromFunction(
      [&](std::shared_ptr<AttackData> d) { received.push_back(d); }));
  weapon.provider->OnDamageProvided().Subscribe(IDamageProvider::DamageEvent::Handler::FromFunction(
      [&](std::shared_ptr<AttackData> d) { provided.push_back(d); }));

  // 25 * 1.5 = 37.5 rounds to 38, so 100 health drops to 62.
  weapon.provider->ProvideDamage(*target.receiver, {0, 1.7f, 5}, 1.5f);
  EXPECT_EQ(target.Health()->Value(), 62);
  ASSERT_EQ(received.size(), 1u);
  // Compares shared pointers, so both events must hand out the same record and not equal copies.
  EXPECT_EQ(provided, received);
  EXPECT_EQ(target.LastAttack(), received[0]);
  EXPECT_EQ((received[0]->GetAttribute<DynamicsTag, HitPositionAttribute>()->Value()), glm::vec3(0, 1.7f, 5));
  EXPECT_TRUE((received[0]->ContainAttribute<VariablesTag, HeadshotEffectAttribute>()));

  // Without a position and multiplier the hit costs the plain 25, from 62 to 37. It also has to
  // build a new record, since listeners may still hold the first one.
  weapon.provider->ProvideDamage(*target.receiver);
  EXPECT_EQ(target.Health()->Value(), 37);
  EXPECT_NE(target.LastAttack(), received[0]);
}

// A record must own its attacker attribute. If it shared the one on the source, setting a new
// attacker there would rewrite who made an earlier hit.
TEST_F(DamageTest, RecordKeepsItsAttackerWhenTheSourceIsRearmed) {
  Fighter first = MakeFighter();
  Fighter second = MakeFighter();
  Fighter target = MakeFighter();
  Weapon projectile = MakeWeapon(10, &first);
  projectile.provider->ProvideDamage(*target.receiver);
  auto record = target.LastAttack();

  // The pooled projectile is launched again by someone else.
  auto sourceAttacker = projectile.source->GetAttribute<VariablesTag, AttackerAttribute>();
  sourceAttacker->SetValue(second.target);
  auto recorded = record->GetAttribute<DynamicsTag, AttackerAttribute>();
  // Different attribute objects, which is why the change to the source just above cannot reach the
  // record.
  EXPECT_NE(recorded, sourceAttacker);
  EXPECT_EQ(recorded->Value().Get(), first.target);

  // A source without an attacker gives a record with an empty one.
  Weapon stray = MakeWeapon(10);
  stray.provider->ProvideDamage(*target.receiver);
  EXPECT_FALSE((target.LastAttack()->GetAttribute<DynamicsTag, AttackerAttribute>()->Value()));
}

// Both variants end in zero damage by different routes: a weapon of 30 against an immortal target,
// and a weapon of 0 against a normal one. The attack is still announced and kept as the last one.
TEST_F(DamageTest, ImmortalOrDamagelessHitsRecordWithoutTouchingHealth) {
  for (bool immortal : {true, false}) {
    SCOPED_TRACE(immortal ? "immortal" : "no damage");
    Fighter target = MakeFighter();
    if (immortal) target.unit->AddAttribute<EffectsTag, ImmortalEffectAttribute>();
    int healthChanges = 0;
    target.Health()->OnValueChanged.Subscribe(
        engine::Delegate<void(int32_t)>::FromFunction([&](int32_t) { ++healthChanges; }));
    std::vector<int32_t> damageSeen;
    target.receiver->OnDamageReceived().Subscribe(
        IDamageReceiver::DamageEvent::Handler::FromFunction([&](std::shared_ptr<AttackData> d) {
          damageSeen.push_back(d->GetAttribute<DynamicsTag, DamageAttribute>()->Value());
        }));

    Weapon weapon = MakeWeapon(immortal ? 30 : 0);
    weapon.provider->ProvideDamage(*target.receiver);
    EXPECT_EQ(target.Health()->Value(), 100);
    EXPECT_EQ(healthChanges, 0);
    // For the immortal target the record itself reads 0 and not the weapon's 30, so listeners see
    // the damage that was really dealt.
    EXPECT_EQ(damageSeen, std::vector<int32_t>{0});
    EXPECT_TRUE(target.LastAttack());
  }
}

TEST_F(DamageTest, ReceiverIgnoresDataThatIsNoAttackRecord) {
  Fighter target = MakeFighter();
  // A plain container is accepted by the signature but is no AttackData, so it is neither recorded
  // nor taken from the health.
  target.receiver->ReceiveDamage(std::make_shared<AttributableContainer>());
  EXPECT_FALSE(target.LastAttack());
  EXPECT_EQ(target.Health()->Value(), 100);
}

}  // namespace
}  // namespace game::testing
