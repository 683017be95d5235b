#include <gtest/gtest.h>

#include "match/devices/devices_factory.h"
#include "match/match_fixture.h"
#include "units/ai/enemy_controllers.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_target.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/value_attributes.h"

namespace game::testing {
namespace {

class WalkingEnemyTest : public MatchTest {};

// A spawned enemy brings its route inside its template. Placed elsewhere and walking, it must still head for where
// the route was when it was set up, not for points that move along with it.
TEST_F(WalkingEnemyTest, RouteCarriedBelowTheUnitStaysWhereTheUnitWasSetUp) {
  engine::SceneObject& object = Instantiate("templates/patroller");
  Unit& unit = *object.GetComponent<Unit>();
  object.GetTransform().SetPosition({10, 0, 0});
  unit.GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(Finish(devices->SpawnDevice("pistol", {})));
  Frames(3);
  auto* controller = object.GetComponent<ai::RangedEnemyController>();
  ASSERT_EQ(controller->ActiveState(), "PatrollingState");
  auto goal = unit.GetAttribute<VariablesTag, MovePositionAttribute>();
  EXPECT_EQ(goal->Value(), glm::vec3(7, 0, 0));

  object.GetTransform().SetPosition({9, 0, 0});  // a step toward the first point
  Frames(2);
  EXPECT_EQ(goal->Value(), glm::vec3(7, 0, 0));
}

/// A bare unit that fights a target with one of two pistols; nothing on it acts on the effects its states add.
class DeviceStatesTest : public MatchTest {
 protected:
  DeviceStatesTest() {
    engine::SceneObject& object = Instantiate("templates/target");
    unit = object.GetComponent<Unit>();
    unit->AddAttribute<VariablesTag, DeviceAttribute>();
    unit->AddAttribute<VariablesTag, CombatTargetAttribute>(
        nullptr, std::make_shared<CombatTargetAttribute>(
                     engine::Ref<ICombatTarget>(Instantiate("templates/target").GetComponent<CombatTarget>())));
    first = Finish(devices->SpawnDevice("pistol", {}));
    second = Finish(devices->SpawnDevice("pistol", {}));
    Hold(first);
  }
  void Hold(Device* device) { unit->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(device); }
  size_t Refreshes() {
    const auto* list = unit->Attributes().Find(EffectsTag());
    size_t n = 0;
    for (const auto& a : *list) n += dynamic_cast<RefreshEffectAttribute*>(a.get()) != nullptr;
    return n;
  }
  /// What ends an attack (for the melee state) or a reload (for the shooting one) on a device.
  template <typename Effect>
  static void Raise(Device& device) {
    device.AddAttribute<EffectsTag, Effect>();
    device.RemoveAttribute<EffectsTag, Effect>();
  }

  Unit* unit = nullptr;
  Device* first = nullptr;
  Device* second = nullptr;
  ai::StateMachine machine;
};

// The held device may change or go while a state runs: the state leaves the device it subscribed to on entry.
TEST_F(DeviceStatesTest, AnAttackHearsOnlyTheDeviceItStartedWithAndNothingOnceItExited) {
  ai::AttackState attack(*unit);
  attack.Enter(machine);
  Hold(second);
  Raise<AttackEffectAttribute>(*second);
  EXPECT_EQ(attack.Stage(), ai::StateStage::Running);
  Raise<AttackEffectAttribute>(*first);
  EXPECT_EQ(attack.Stage(), ai::StateStage::Completed);
  EXPECT_EQ(Refreshes(), 1u);

  attack.Enter(machine);  // now on the second
  Hold(first);
  attack.Exit();
  Raise<AttackEffectAttribute>(*second);
  EXPECT_EQ(attack.Stage(), ai::StateStage::Running);
  EXPECT_EQ(Refreshes(), 1u);
}

TEST_F(DeviceStatesTest, ShootingHearsOnlyTheDeviceItStartedWithAndAFreedStateHearsNothing) {
  auto shooting = std::make_unique<ai::ShootingState>(*unit, engine::Ref<engine::Transform>(&unit->GetTransform()), 0);
  shooting->Enter(machine);
  Hold(second);
  shooting->Exit();
  second->AddAttribute<EffectsTag, ReloadRequiredAttribute>();
  first->AddAttribute<EffectsTag, ReloadRequiredAttribute>();
  Raise<ReloadEffectAttribute>(*first);
  EXPECT_EQ(shooting->Stage(), ai::StateStage::Running);
  EXPECT_EQ(Refreshes(), 0u);

  // Freed while entered on the second device (the controller frees its states after a reset): that device's later
  // events reach nobody.
  second->RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
  shooting->Enter(machine);
  shooting.reset();
  second->AddAttribute<EffectsTag, ReloadRequiredAttribute>();
  Raise<ReloadEffectAttribute>(*second);
  EXPECT_EQ(Refreshes(), 0u);
}

}  // namespace
}  // namespace game::testing
