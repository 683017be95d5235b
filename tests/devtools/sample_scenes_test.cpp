#include <gtest/gtest.h>

#include <string>

#include "devtools/launch/launch_game.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace {

/// A sample scene started the way `--scene NAME` starts it, run through several of its 8 s resets.
class SampleScenesTest : public game::testing::EngineTest, public ::testing::WithParamInterface<const char*> {
 protected:
  SampleScenesTest() : EngineTest(GameContent()) {}

  size_t LiveObjectsAfter(double seconds) {
    Frames(static_cast<int>(seconds * 60));
    return world().LiveObjectCount();
  }
};

TEST_P(SampleScenesTest, ResetsLeaveNothingBehindAndLogNoError) {
  game::testing::ErrorLog errors;
  game::LaunchGame(engine, {.dataDir = dataDir.string(), .scene = GetParam(), .seed = 1, .cheats = {}});
  engine.catalogue().SetGeneratedDir(DUEL_BUILD_DIR);
  const std::string scene = std::string("scenes/") + GetParam();
  for (int i = 0; i < 600 && !world().FindSceneByAsset(scene); ++i) Frames();
  ASSERT_NE(world().FindSceneByAsset(scene), nullptr);
  // The first two passes fill the pools; later passes, measured at the same moment of their cycle, add nothing.
  const size_t filled = LiveObjectsAfter(2 * 8 + 3);
  EXPECT_EQ(LiveObjectsAfter(8), filled);
  EXPECT_EQ(LiveObjectsAfter(8), filled);
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

INSTANTIATE_TEST_SUITE_P(Scenes, SampleScenesTest, ::testing::Values("ragdolls", "destroyables"));

}  // namespace
