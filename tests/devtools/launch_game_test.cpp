#include <gtest/gtest.h>

#include <fstream>

#include "devtools/launch/launch_game.h"
#include "engine/scene/world.h"
#include "match/weapons/weapon_data.h"
#include "progression/levels/weapons_manager.h"
#include "support/engine_test.h"

namespace {

/// The game launched with `--scene level` over a levels save that holds a given level.
class LaunchLevelTest : public game::testing::EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  LaunchLevelTest() : EngineTest(GameContent()) {}

  void Launch(int level) {
    std::ofstream(dataDir / "Levels.database")
        << "{ \"$type\": \"Dictionary<String, Int32>, Game\", \"main\": " << level << " }";
    game::LaunchGame(engine, {.dataDir = dataDir.string(), .scene = "level", .seed = 1, .cheats = {}});
    // The sounds are generated into the build folder, not beside the content.
    engine.catalogue().SetGeneratedDir(DUEL_BUILD_DIR);
    for (int i = 0; i < 600 && !world().FindSceneByAsset("scenes/level"); ++i) Frames();
    Frames(2);
  }
};

TEST_P(LaunchLevelTest, LoadsTheCurrentLevelsArenaBesideTheActiveMatchWithThePistol) {
  const int level = GetParam();
  Launch(level);
  // Levels cycle the meadow, the beach and the snow field.
  const std::string arenas[] = {"scenes/arena_meadow", "scenes/arena_beach", "scenes/arena_snow"};
  const std::string& wanted = arenas[(level - 1) % 3];
  ASSERT_NE(world().FindSceneByAsset("scenes/level"), nullptr);
  for (const std::string& arena : arenas)
    EXPECT_EQ(world().FindSceneByAsset(arena) != nullptr, arena == wanted) << arena;
  ASSERT_NE(world().ActiveScene(), nullptr);
  EXPECT_EQ(world().ActiveScene()->AssetId(), "scenes/level");
  // One sun and one floor, both the arena's.
  int suns = 0;
  for (auto& scene : world().Scenes())
    for (auto& root : scene->Roots())
      if (root->Name() == "Sun") {
        ++suns;
        EXPECT_EQ(scene->AssetId(), wanted);
      }
  EXPECT_EQ(suns, 1);

  auto* weapons = world().injector->Get<game::WeaponsManager>();
  ASSERT_TRUE(weapons && weapons->SelectedWeaponData());
  EXPECT_EQ(weapons->SelectedWeaponData()->WeaponId(), game::WeaponId::Pistol);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LaunchLevelTest, ::testing::Values(1, 2, 3, 4));

}  // namespace

namespace {

TEST(LaunchSaves, SamplesThatKeepTheirSavesApartGetAFolderOfTheirOwn) {
  game::testing::TempFolder folder;
  folder.WriteContent("configs/framework/launch", R"(// two samples
    {"$type": "LaunchConfig", "_ownSavesScenes": ["yard", "garden"]})");
  const std::string base = folder.Data();
  struct Case {
    const char* scene;
    std::string folder;
  };
  for (const Case& c : {Case{"yard", base + "/samples/yard"}, Case{"garden", base + "/samples/garden"},
                        Case{"level", base}, Case{"", base}, Case{"yar", base}}) {
    SCOPED_TRACE(c.scene);
    EXPECT_EQ(game::DataDirFor({.dataDir = base, .scene = c.scene, .seed = 1, .cheats = {}}, folder.Content()),
              c.folder);
  }
  // The game's own content sends the yard apart.
  EXPECT_EQ(game::DataDirFor({.dataDir = base, .scene = "yard", .seed = 1, .cheats = {}},
                             std::string(DUEL_TEST_DIR) + "/../content"),
            base + "/samples/yard");

  // Without a configuration nothing is apart; a configuration that cannot be read fails the launch.
  game::testing::TempFolder bare;
  EXPECT_EQ(game::DataDirFor({.dataDir = base, .scene = "yard", .seed = 1, .cheats = {}}, bare.Content()), base);
  bare.WriteContent("configs/framework/launch", R"({"$type": "LaunchConfig", "_ownSavesScenes": "yard"})");
  EXPECT_ANY_THROW(game::DataDirFor({.dataDir = base, .scene = "yard", .seed = 1, .cheats = {}}, bare.Content()));
}

}  // namespace
