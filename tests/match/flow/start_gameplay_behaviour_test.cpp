/*
 * Arms two fighters through the step that starts a match and follows what comes of it: slot
 * changes, spawned devices, the level's log line and the win or loss events. Execute fills the
 * weapon slots at once, the equipment handlers spawn the devices over later frames, and the run
 * ends when both fighters hold one. From then until Release, a fighter's death is turned into an
 * outcome on the event bus. One fixture builds bare fighters for this; the other loads the shipped
 * training and watches the log from the boot on.
 */
#include "match/flow/start_gameplay_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/equipment/equipment_attributes.h"
#include "economy/equipment/equipment_handlers.h"
#include "engine/core/log.h"
#include "framework/events/events_manager.h"
#include "framework/events/game_events.h"
#include "match/devices/device.h"
#include "match/support/booted_game.h"
#include "progression/levels/weapons_manager.h"
#include "ui/elements/ui_manager.h"
#include "ui/hud/gameplay_screen.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game {

/// Counts the match outcomes on the bus.
class OutcomeCounter final : public engine::Object {
  // Declares the type description that DESCRIBE completes at the end of the file.
  DESCRIBED(OutcomeCounter);

 public:
  void Won() { ++won; }
  void Lost() { ++lost; }
  int won = 0, lost = 0;
};

namespace {

/// Two bare fighters whose main-weapon slot spawns the slot's weapon, as the equipment of the shipped fighters does.
class StartGameplayBehaviourTest : public testing::BootedGame {
 protected:
  Unit& Fighter(const std::string& name) {
    auto& o = world().CreateObject(name);
    // The object stays inactive until its components are configured and injected, so they do not
    // come alive half set up.
    o.SetActive(false);
    auto& unit = o.AddComponent<Unit>();
    testing::Configure(unit, R"({"_attributes": [
      { "Key": { "$type": "VariablesTag" }, "Value": [{ "$type": "DeviceAttribute" }] },
      { "Key": { "$type": "EquipmentsTag" }, "Value": [{ "$type": "MainWeaponAttribute" }] } ]})");
    auto& handler = o.AddComponent<MainWeaponHandler>();
    // The names in the JSON are keys into the map beside it, which ties them to live objects:
    // "self" makes the fighter itself the container of its weapon.
    testing::Configure(handler, R"({"_attributable": "unit", "_weaponContainer": "self"})",
                       {{"unit", &unit}, {"self", &o}});
    Inject(o);
    o.SetActive(true);
    // Both fighters write to the same list, so it also records who was armed first. Subscribing
    // after activation keeps out whatever the slot did while starting up.
    unit.GetAttribute<EquipmentsTag, MainWeaponAttribute>()->OnValueChanged.Subscribe(
        engine::Delegate<void(std::optional<std::string>)>::FromFunction(
            [this, name](std::optional<std::string> id) { slots.push_back(name + " " + id.value_or("")); }));
    return unit;
  }
  // The flag is spliced in as a bare JSON literal, giving for example {"_player": "player",
  // "_enemy": "enemy", "_isTutor": false}.
  std::shared_ptr<StartGameplayBehaviour> Step(Unit& player, Unit& enemy, bool tutor = false) {
    auto step = std::make_shared<StartGameplayBehaviour>();
    testing::Configure(
        *step,
        std::string(R"({"_player": "player", "_enemy": "enemy", "_isTutor": )") + (tutor ? "true" : "false") + "}",
        {{"player", &player}, {"enemy", &enemy}});
    resolver().Inject(*step);
    return step;
  }
  // Null until the fighter's weapon has been spawned and set.
  static Device* Held(Unit& unit) { return unit.GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get(); }

  std::vector<std::string> slots;
};

TEST_F(StartGameplayBehaviourTest, ArmsTheEnemyFirstAndEndsOnceBothHoldTheirDevices) {
  Get<WeaponsManager>().SelectWeapon(WeaponId::Pistol);
  std::vector<std::string> infos;
  // The sink writes to a local list by reference, so it is taken down before the test can return.
  // It covers the Execute call alone, which means the start report has to be logged there, not in
  // a later frame.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Info) infos.emplace_back(text);
  });
  Unit& player = Fighter("Player");
  Unit& enemy = Fighter("Enemy");
  auto step = Step(player, enemy);
  auto run = step->Execute(nullptr);
  engine::Log::SetSink(previous);
  // Checked before any frame has passed: both slots are set within Execute, the enemy's first and
  // with an item id of its own.
  EXPECT_EQ(slots, (std::vector<std::string>{"Enemy weapon_pistol_enemy", "Player weapon_pistol"}));
  EXPECT_FALSE(run.IsDone());  // the devices come in later frames
  for (int i = 0; i < 60 && !run.IsDone(); ++i) Frames();
  ASSERT_TRUE(run.IsDone());
  EXPECT_TRUE(run.Result());
  ASSERT_TRUE(Held(player) && Held(enemy));
  // Each fighter must get a device of its own, not share one.
  EXPECT_NE(Held(player), Held(enemy));
  EXPECT_NE(std::find(infos.begin(), infos.end(), "Level 1 started"), infos.end());
  step->Release();
}

TEST_F(StartGameplayBehaviourTest, ATutorialReportsNothingAndDeathsTellTheOutcome) {
  Get<WeaponsManager>().SelectWeapon(WeaponId::Minigun);
  std::vector<std::string> infos;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Info) infos.emplace_back(text);
  });
  Unit& player = Fighter("Player");
  Unit& enemy = Fighter("Enemy");
  auto step = Step(player, enemy, true);
  auto run = step->Execute(nullptr);
  engine::Log::SetSink(previous);
  for (int i = 0; i < 60 && !run.IsDone(); ++i) Frames();
  ASSERT_TRUE(run.IsDone());
  for (const auto& line : infos) EXPECT_EQ(line.find("started"), std::string::npos) << line;

  OutcomeCounter outcomes;
  auto& events = Get<EventsManager>();
  events.Subscribe<GameWonEvent>(&outcomes, &OutcomeCounter::Won);
  events.Subscribe<GameLostEvent>(&outcomes, &OutcomeCounter::Lost);
  // No frames run between a death and its check, so the event has to arrive during AddAttribute
  // itself. The enemy's death counts as a win, the player's as a loss.
  enemy.AddAttribute<EffectsTag, DeathAttribute>();
  EXPECT_EQ(outcomes.won, 1);
  EXPECT_EQ(outcomes.lost, 0);
  player.AddAttribute<EffectsTag, DeathAttribute>();
  EXPECT_EQ(outcomes.lost, 1);
  // Released with its controller: deaths no longer reach the bus.
  step->Release();
  // The enemy still carries the attribute from its first death; taking it off makes the next add a
  // fresh death, so an unchanged count shows that the step has stopped listening.
  enemy.RemoveAttribute<EffectsTag, DeathAttribute>();
  enemy.AddAttribute<EffectsTag, DeathAttribute>();
  EXPECT_EQ(outcomes.won, 1);
  // The counter lives on the stack and the bus outlives it, so both subscriptions must end here.
  events.Unsubscribe<GameWonEvent>(&outcomes, &OutcomeCounter::Won);
  events.Unsubscribe<GameLostEvent>(&outcomes, &OutcomeCounter::Lost);
}

/// The shipped training, loaded from the menu as Practice does, with every information line kept from the boot on.
class TrainingStartTest : public testing::BootedGame {
 protected:
  void SetUp() override {
    // Set before the base class boots the game, so lines logged during the boot are kept too.
    // TearDown restores the old sink because this one captures `this`.
    _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Info) infos.emplace_back(text);
    });
    BootedGame::SetUp();
  }
  void TearDown() override { engine::Log::SetSink(_previous); }

  std::vector<std::string> infos;

 private:
  engine::Log::Sink _previous;
};

TEST_F(TrainingStartTest, TheTrainingsMatchStartsWithoutALevelReport) {
  ASSERT_NO_FATAL_FAILURE(WaitForLoads());  // the menu's
  Get<WeaponsManager>().SelectWeapon(WeaponId::Pistol);
  Get<LoadingManager>().LoadTutorial();
  ASSERT_NO_FATAL_FAILURE(WaitForLoads());
  // The match HUD comes with the start list's next step, once the fighters are armed.
  auto& ui = Get<UiManager>();
  // Waits up to 600 frames, about ten seconds. The HUD's arrival shows that the start step has
  // finished; without that, a missing report would prove nothing.
  for (int i = 0; i < 600 && !ui.ContainsUiElement<GameplayScreen>(); ++i) Frames();
  ASSERT_TRUE(ui.ContainsUiElement<GameplayScreen>());
  for (const auto& line : infos) EXPECT_EQ(line.find(" started"), std::string::npos) << line;
}

}  // namespace
}  // namespace game

// Stands at global scope, outside the namespaces, and so names the class in full.
DESCRIBE(game::OutcomeCounter, engine::Object);
