#include <cmath>

#include "arena_fixture.h"
#include "engine/physics/physics_world.h"

namespace game::testing {
namespace {

/// Each physics step, how far each limb strays from the straight line through its places at the steps before and
/// after, so that the idle's slow breathing does not count. Returns the mean and the worst, in metres.
std::pair<float, float> StandingJitter(ArenaTest& test, engine::Engine& engine, int steps) {
  double sum = 0;
  int count = 0;
  float worst = 0;
  std::vector<glm::vec3> before, last;
  for (int step = 0; step < steps; ++step) {
    engine.Frame(engine::Time::kFixedDeltaTime);
    std::vector<glm::vec3> now;
    for (auto* core : {test.blue, test.red})
      for (auto& body : core->Setup()->SlaveRigidbodies()) now.push_back(body->Position());
    if (!before.empty())
      for (size_t i = 0; i < now.size(); ++i) {
        const float j = glm::length(now[i] - 2.0f * last[i] + before[i]);
        worst = std::max(worst, j);
        sum += j;
        ++count;
      }
    before = std::move(last);
    last = std::move(now);
  }
  return {float(sum / count), worst};
}

TEST_F(ArenaTest, TwoFightersStandStillOnTheLine) {
  LoadArena(120);
  for (auto* core : {blue, red}) {
    AnimationFollowSetup& setup = *core->Setup();
    EXPECT_EQ(setup.SlaveRigidbodies().size(), 11u);
    // The fighter lists its drive gains limb by limb: each entry must name the limb it drives.
    ASSERT_EQ(setup.LimbSettingsPD().size(), 11u);
    for (size_t k = 0; k < 11; ++k)
      EXPECT_EQ("rig:" + setup.LimbSettingsPD()[k].Name(), setup.SlaveRigidTransforms()[k]->Name()) << k;
    EXPECT_TRUE(core->IsStand());
    EXPECT_NE(setup.EnemyTransform(), nullptr);
  }
  const auto [mean, worst] = StandingJitter(*this, engine, 10 * 50);
  std::printf("jitter over 10 s: mean %.3f mm, worst %.3f mm a step\n", mean * 1000, worst * 1000);
  EXPECT_LT(mean, 0.001f);
  EXPECT_LT(worst, 0.005f);
  for (auto* core : {blue, red}) {
    // The body hangs about 0.1 m below the animated skeleton and stays under it.
    const glm::vec3 hips = core->Setup()->SlaveRigidbodies()[0]->Position();
    const glm::vec3 master = core->Setup()->MasterRigidTransforms()[0]->Position();
    EXPECT_LT(glm::distance(hips, master), 0.25f);
    EXPECT_TRUE(core->IsStand());
  }
}

TEST_F(ArenaTest, DISABLED_LongStand) {
  LoadArena(120);
  const auto [mean, worst] = StandingJitter(*this, engine, 60 * 50);
  std::printf("jitter over 60 s: mean %.3f mm, worst %.3f mm a step\n", mean * 1000, worst * 1000);
  EXPECT_LT(mean, 0.001f);
}

}  // namespace
}  // namespace game::testing
