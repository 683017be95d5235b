/*
 * Launches arcing projectiles from a held gun and follows them frame by frame to their end point,
 * covering the shape of the arc, paths without length or speed, and the blast a shell leaves
 * behind. The fixture makes the shooter and gun once, and every launch goes through the projectile
 * factory. Finished projectiles are deactivated and pooled, not destroyed, so references to them
 * stay usable and "live" means active in the scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "economy/equipment/equipment_attributes.h"
#include "match/match_fixture.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/position_attributes.h"

namespace game::testing {
namespace {

/// Shells and blasts fired from a pistol of speed 30 m/s, force 10, held by a shooter at the origin.
class ArcFlightTest : public MatchTest {
 protected:
  ArcFlightTest() {
    Unit& shooter = MakeShooter({0, 0, 40});
    gun = shooter.GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get();
  }
  // The id must name a known contract, as the lookup is dereferenced unchecked. A multiplier of 1
  // keeps the gun's 30 m/s and 0 gives a flight without speed.
  Projectile& Launch(const std::string& id, glm::vec3 from, glm::vec3 to, float speedMultiplier = 1) {
    Projectile* p = Finish(projectiles->SpawnProjectile(*projectiles->ProjectileContracts().Find(id), gun, from, to,
                                                        glm::quat(1, 0, 0, 0), speedMultiplier));
    EXPECT_NE(p, nullptr);
    return *p;
  }
  static bool Live(Projectile& p) { return p.GetSceneObject().IsActiveInHierarchy(); }
  static glm::vec3 Direction(Projectile& p) { return p.GetAttribute<VariablesTag, MoveDirectionAttribute>()->Value(); }
  /// Live projectiles other than `except` that the pool handed out.
  std::vector<Projectile*> Others(Projectile& except) {
    std::vector<Projectile*> found;
    for (Projectile* p : AllProjectiles())
      if (p != &except && Live(*p)) found.push_back(p);
    return found;
  }

  Device* gun = nullptr;
};

TEST_F(ArcFlightTest, AShellArcsOverItsPathAndLandsOnItsEndPoint) {
  // Launched off the world's axes, so a first step measured from the origin would point the wrong way.
  const glm::vec3 from{5, 1, 0}, to{5, 1, 10};
  Projectile& shell = Launch("shell", from, to);  // handed out in the frame of its first step
  const glm::vec3 first = Direction(shell);
  ASSERT_GT(first.z, 0);
  // Both ends share x = 5, so the step has no sideways part; measured from the origin it would
  // lean towards +x.
  EXPECT_NEAR(first.x, 0, 1e-4f);
  EXPECT_GT(first.y, 0);  // rising
  // 10 m at 30 m/s: a third of a second.
  float highest = from.y;
  glm::vec3 last = shell.GetTransform().Position();
  // Starts at 1 because the shell has already made its first step. The flight takes 10 / 30 s, or
  // 20 frames, and one more sees it gone, hence about 21.
  int frames = 1;
  while (Live(shell) && frames < 60) {
    // Read before the frame runs, so `last` keeps the final position seen while the shell was
    // live.
    last = shell.GetTransform().Position();
    highest = std::max(highest, last.y);
    Frames();
    ++frames;
  }
  EXPECT_FALSE(Live(shell));
  EXPECT_NEAR(frames, 21, 2);
  // The arc peaks 2 m above the launch height; the tolerance allows for a peak that falls between
  // two frames.
  EXPECT_NEAR(highest, from.y + 2, 0.05f);
  EXPECT_NEAR(glm::distance(last, to), 0, 1e-3f);
}

TEST_F(ArcFlightTest, AnArcWithoutDistanceOrSpeedEndsAtItsEndPointInOneStep) {
  // Each case has a zero where an arc would divide: no ground distance, no distance at all, or no
  // speed. The result must be the end point, not infinity or NaN.
  struct Case {
    const char* name;
    glm::vec3 to;
    float speedMultiplier;
  } cases[] = {{"straight up", {0, 3, 0}, 1}, {"in place", {0, 0, 0}, 1}, {"without speed", {0, 0, 10}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Projectile& p = Launch("blast", {0, 0, 0}, c.to, c.speedMultiplier);
    Frames();
    const glm::vec3 at = p.GetTransform().Position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_NEAR(glm::distance(at, c.to), 0, 1e-4f);
    Frames(2);
    EXPECT_FALSE(Live(p));
  }
}

TEST_F(ArcFlightTest, AShellBurstsIntoABlastWhereItLandsCarryingItsValues) {
  const glm::vec3 to{0, 0, 6};
  Projectile& shell = Launch("shell", {0, 0, 0}, to);
  Projectile* blast = nullptr;
  // Six metres at 30 m/s take 0.2 s, or 12 frames, so 40 leaves ample room.
  for (int i = 0; i < 40 && !blast; ++i) {
    Frames();
    if (auto others = Others(shell); !others.empty()) blast = others.front();
  }
  ASSERT_NE(blast, nullptr);
  EXPECT_FALSE(Live(shell));
  EXPECT_NEAR(glm::distance(blast->GetTransform().Position(), to), 0, 1e-3f);
  // The blast's end point is its own position, which makes it a flight in place that ends where it
  // began. The force of 10 is the gun's, passed on through the shell.
  EXPECT_EQ((blast->GetAttribute<VariablesTag, EndPositionAttribute>()->Value()), blast->GetTransform().Position());
  EXPECT_EQ((blast->GetAttribute<VariablesTag, ForceAttribute>()->Value()), 10);
  EXPECT_EQ((blast->GetAttribute<VariablesTag, WeaponIdAttribute>()->Value()), WeaponId::Shotgun);
  Frames(3);
  EXPECT_FALSE(Live(*blast));
  EXPECT_NEAR(glm::distance(blast->GetTransform().Position(), to), 0, 1e-3f);
}

}  // namespace
}  // namespace game::testing
