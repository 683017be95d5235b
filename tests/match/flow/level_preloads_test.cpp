#include <gtest/gtest.h>

#include "engine/content/catalogue.h"
#include "engine/scene/scene.h"
#include "framework/loading/loading_data.h"
#include "framework/loading/loading_manager.h"
#include "match/devices/device.h"
#include "match/support/booted_game.h"
#include "progression/levels/level_data.h"
#include "progression/levels/levels_manager.h"
#include "progression/levels/weapons_manager.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"

namespace game {
namespace {

struct Duel {
  WeaponId weapon;
  int level;  // levels 1, 2 and 3 are in the meadow, on the beach and in the snow
  const char* name;
};

/// A level of the shipped game, loaded through its scene group as the find-match screen does.
class LevelPreloadsTest : public testing::BootedGame, public ::testing::WithParamInterface<Duel> {};

TEST_P(LevelPreloadsTest, TheFirstSecondsOfAMatchReadNoContent) {
  const auto [weapon, level, name] = GetParam();
  ASSERT_NO_FATAL_FAILURE(WaitForLoads());
  Get<WeaponsManager>().SelectWeapon(weapon);
  Get<LevelsManager>().SelectLevel(level);
  LoadingData* group = Get<LevelsManager>().GetCurrentLevelData()->LoadingData();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->PreloadContracts.empty());
  auto load = Get<LoadingManager>().Load(group);
  ASSERT_NO_FATAL_FAILURE(WaitForLoads());
  ASSERT_FALSE(load.IsFaulted());

  engine::Scene* scene = world().FindSceneByAsset("scenes/level");
  ASSERT_NE(scene, nullptr);
  engine::SceneObject* control = scene->Find("Player Control");
  ASSERT_NE(control, nullptr);
  for (int i = 0; i < 600 && !control->IsActiveSelf(); ++i) Frames();
  ASSERT_TRUE(control->IsActiveSelf()) << "the match never began";

  // Twelve seconds from the player's first shot: the enemy's answer, the hits with their effects, wounds, numbers
  // and sounds.
  const size_t reads = engine.catalogue().ReadCount();
  Unit* player = scene->Find("BlueFighter")->GetComponent<Unit>();
  ASSERT_NE(player, nullptr);
  player->AddAttribute<EffectsTag, UseEffectAttribute>();
  Frames(60 * 12);
  EXPECT_EQ(engine.catalogue().ReadCount(), reads);
}

INSTANTIATE_TEST_SUITE_P(EachWeaponAndArena, LevelPreloadsTest,
                         ::testing::Values(Duel{WeaponId::Pistol, 1, "PistolInTheMeadow"},
                                           Duel{WeaponId::Shotgun, 2, "ShotgunOnTheBeach"},
                                           Duel{WeaponId::Minigun, 3, "MinigunInTheSnow"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
