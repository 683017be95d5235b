/*
 * Checks how fighters find, share and lose combat targets. The first tests call the static queries
 * of CombatTargetsProvider directly, for priority, distance, sight and the limit on results. The
 * next ones let a hunter or keeper template run and watch its CombatTargetAttribute, which changes
 * through scans, range checks, deaths and attacks. The last two set that attribute by hand on
 * squad members and check what EnemiesGroup passes on to the others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "units/combat/combat_fixture.h"
#include "units/combat/combat_targets_provider.h"
#include "units/combat/enemies_group.h"
#include "units/gameplay/effect_attributes.h"

namespace game::testing {
namespace {

// Layer masks with one bit per layer: 1 << 8 is layer 8, and 1 << 9 is layer 9, where MakeWall
// puts its walls.
constexpr int32_t kFighters = 1 << 8;
constexpr int32_t kWalls = 1 << 9;

class CombatTargetsTest : public CombatTest {
 protected:
  static ICombatTarget* TargetOf(const Fighter& f) {
    return f.unit->GetAttribute<VariablesTag, CombatTargetAttribute>()->Value().Get();
  }
  // Converts at 60 frames a second, rounded to the nearest: 0.6 s gives 36 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(CombatTargetsTest, PriorityBeatsDistanceAndTheFirstOfEqualsWins) {
  Fighter a = MakeFighter({1, 0, 0});
  Fighter b = MakeFighter({5, 0, 0});
  Fighter c = MakeFighter({-1, 0, 0});
  // b is the farthest from the origin, yet its priority leaves it as the sole candidate.
  Configure(*b.target, R"({"_priority": 2})");
  std::vector<ICombatTarget*> all = {a.target, b.target, c.target};
  EXPECT_EQ(CombatTargetsProvider::GetPrioritedTargets(all), std::vector<ICombatTarget*>{b.target});
  // Back level with the others, so all three stay, in the order given.
  Configure(*b.target, R"({"_priority": 0})");
  EXPECT_EQ(CombatTargetsProvider::GetPrioritedTargets(all), all);
  // a and c are equally near the origin: the first listed wins.
  EXPECT_EQ(CombatTargetsProvider::GetClosestTarget(all, {0, 0, 0}), a.target);
  EXPECT_EQ(CombatTargetsProvider::GetClosestTarget({c.target, a.target}, {0, 0, 0}), c.target);
  EXPECT_EQ(CombatTargetsProvider::GetClosestTarget({}, {0, 0, 0}), nullptr);
  // The repeated a comes out once and c is removed: four entries go in, two come out, in order of
  // first appearance.
  EXPECT_EQ(CombatTargetsProvider::ExcludeCombatTargets({a.target, b.target, a.target, c.target}, {c.target}),
            (std::vector<ICombatTarget*>{a.target, b.target}));
}

TEST_F(CombatTargetsTest, AreaQueryFindsLiveActiveTargetsAndSightStopsAtWalls) {
  Fighter self = MakeFighter();
  Fighter hidden = MakeFighter({0, 0, 4});
  Fighter dead = MakeFighter({0, 0, -2});
  Fighter away = MakeFighter({0, 0, -3});
  MakeFighter({0, 0, 30});  // out of range
  dead.unit->AddAttribute<EffectsTag, DeathAttribute>();
  away.object->SetActive(false);
  // Stands at z = 2, between the origin and the hidden fighter at z = 4.
  MakeWall({0, 0, 2}, {4, 4, 0.2f});
  Frames(2);

  auto found = CombatTargetsProvider::GetTargets({0, 0, 0}, 10, kFighters);
  // Sorted on both sides because the test relies on no particular order from the query.
  std::sort(found.begin(), found.end());
  std::vector<ICombatTarget*> expected = {self.target, hidden.target};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
  EXPECT_EQ(CombatTargetsProvider::GetTarget({0, 0, 0}, self.target, 10, kFighters), hidden.target);
  // The wall cuts off the one candidate left. With an obstacle mask of 0, as in the next check, no
  // layer blocks sight and the same fighter is found.
  EXPECT_EQ(CombatTargetsProvider::GetVisibleTarget({0, 0, 0}, self.target, 10, kFighters, kWalls), nullptr);
  EXPECT_EQ(CombatTargetsProvider::GetVisibleTarget({0, 0, 0}, self.target, 10, kFighters, 0), hidden.target);
}

TEST_F(CombatTargetsTest, DamageQuerySkipsTheDeadAndSeesAtMostAHundredColliders) {
  std::vector<Fighter> crowd;
  // The last one stands at x = 1.19, so the whole crowd is well within the radius of 5.
  for (int i = 0; i < 120; ++i) crowd.push_back(MakeFighter({0.01f * i, 0, 0}));
  crowd[0].unit->AddAttribute<EffectsTag, DeathAttribute>();
  Frames(2);
  const auto receivers = CombatTargetsProvider::GetDamageReceivers({0, 0, 0}, 5, kFighters);
  EXPECT_LE(receivers.size(), 100u);
  // The dead fighter may or may not take one of the hundred places, so 99 and 100 are both right.
  EXPECT_GE(receivers.size(), 99u);
  EXPECT_EQ(std::count(receivers.begin(), receivers.end(), crowd[0].receiver), 0);
}

TEST_F(CombatTargetsTest, ControllerTakesAVisibleTargetAndAnotherWhenItDies) {
  Fighter hunter = MakeFighter({}, "templates/hunter");
  Fighter near = MakeFighter({0, 0, 3});
  Fighter farther = MakeFighter({0, 0, -6});
  Frames(1);
  EXPECT_EQ(TargetOf(hunter), nullptr);  // nothing before the first scan period
  Seconds(0.6);
  EXPECT_EQ(TargetOf(hunter), near.target);

  // No frame runs between the death and the check, so the controller has to react to the added
  // attribute itself instead of waiting for its next scan.
  near.unit->AddAttribute<EffectsTag, DeathAttribute>();
  EXPECT_EQ(TargetOf(hunter), farther.target);  // in the same call
}

TEST_F(CombatTargetsTest, RangeDropsTheTargetUnlessTheControllerKeepsIt) {
  Fighter hunter = MakeFighter({}, "templates/hunter");
  Fighter keeper = MakeFighter({0, 0, 11}, "templates/keeper");  // out of the hunter's sight
  Fighter prey = MakeFighter({0, 0, 5});
  Seconds(0.6);
  ASSERT_EQ(TargetOf(hunter), prey.target);
  ASSERT_EQ(TargetOf(keeper), prey.target);
  // Now 40 from the hunter and 29 from the keeper. The hunter lets go, while the keeper holds on.
  prey.object->GetTransform().SetPosition({0, 0, 40});
  Frames(2);
  EXPECT_EQ(TargetOf(hunter), nullptr);
  EXPECT_EQ(TargetOf(keeper), prey.target);
  // Keeping a target covers distance only: one that is switched off is dropped by the keeper too.
  prey.object->SetActive(false);
  Frames(1);
  EXPECT_EQ(TargetOf(keeper), nullptr);
}

TEST_F(CombatTargetsTest, AttackedControllerTurnsToItsAttackerButNotToItself) {
  Fighter hunter = MakeFighter({}, "templates/hunter");
  Fighter sniper = MakeFighter({0, 0, 50});
  Frames(1);
  // Hurt by its own explosion: no target.
  MakeWeapon(1, &hunter).provider->ProvideDamage(*hunter.receiver);
  EXPECT_EQ(TargetOf(hunter), nullptr);

  MakeWeapon(1, &sniper).provider->ProvideDamage(*hunter.receiver);
  // Taken during the hit itself, although the sniper stands 50 away; the range check in the next
  // frame then drops it.
  EXPECT_EQ(TargetOf(hunter), sniper.target);
  Frames(1);
  EXPECT_EQ(TargetOf(hunter), nullptr);  // out of range, and not kept
}

TEST_F(CombatTargetsTest, GroupSharesAFoundTargetWithMembersThatHaveNone) {
  engine::SceneObject& squad = Instantiate("templates/squad");
  auto member = [&](const char* name) {
    engine::SceneObject* o = squad.Find(name);
    return Fighter{o, o->GetComponent<Unit>(), o->GetComponent<SimpleDamageReceiver>(),
                   o->GetComponent<CombatTarget>()};
  };
  Fighter a = member("A"), b = member("B"), c = member("C");
  Fighter prey = MakeFighter({400, 0, 0});
  Fighter other = MakeFighter({500, 0, 0});
  // Returns the attribute, not the target as TargetOf does, so the test can set it by hand.
  auto targetOf = [](const Fighter& f) { return f.unit->GetAttribute<VariablesTag, CombatTargetAttribute>(); };
  targetOf(c)->SetValue(other.target);
  // Set to its own current value: the others still have none and take it.
  EXPECT_EQ(TargetOf(a), other.target);
  EXPECT_EQ(TargetOf(b), other.target);

  // Emptied first so that a has room for the next find. c still holds its own target and must not
  // be overruled.
  targetOf(a)->SetValue(nullptr);
  targetOf(b)->SetValue(prey.target);
  EXPECT_EQ(TargetOf(a), prey.target);
  EXPECT_EQ(TargetOf(c), other.target);

  // With the group off, the same steps as before share nothing, and a stays empty.
  squad.GetComponent<EnemiesGroup>()->SetEnabled(false);
  targetOf(a)->SetValue(nullptr);
  targetOf(b)->SetValue(other.target);
  EXPECT_EQ(TargetOf(a), nullptr);
}

TEST_F(CombatTargetsTest, GroupEnabledAfterAMemberWasDestroyedLeavesItOutAndServesTheRest) {
  engine::SceneObject& squad = Instantiate("templates/squad");
  auto& group = *squad.GetComponent<EnemiesGroup>();
  group.SetEnabled(false);
  engine.world().Destroy(*squad.Find("B"));
  // Destroy has taken effect once this frame is over, as the check below confirms.
  Frames(1);
  ASSERT_EQ(squad.Find("B"), nullptr);
  // The group gathers its members while one is missing and must still connect A and C.
  group.SetEnabled(true);
  Fighter prey = MakeFighter({400, 0, 0});
  auto targetOf = [&](const char* name) {
    return squad.Find(name)->GetComponent<Unit>()->GetAttribute<VariablesTag, CombatTargetAttribute>();
  };
  targetOf("C")->SetValue(prey.target);
  EXPECT_EQ(targetOf("A")->Value().Get(), prey.target);
  // Leaving the members has to work with B gone as well.
  group.SetEnabled(false);
}

}  // namespace
}  // namespace game::testing
