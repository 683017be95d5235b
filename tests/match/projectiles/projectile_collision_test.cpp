#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "match/match_fixture.h"
#include "match/projectiles/projectile_collision_detector.h"
#include "units/gameplay/effect_attributes.h"

namespace game::testing {
namespace {

using ProjectileCollisionTest = MatchTest;

// A bullet at 60 m/s flies a metre a frame: a wall half a metre from the muzzle lies within its first step only, so
// it is hit only if the detector was armed at the launch point in the frame the bullet was handed out.
TEST_F(ProjectileCollisionTest, AWallHalfAMetreFromTheMuzzleStopsTheFirstStep) {
  Unit& shooter = MakeShooter({0, 0, 40});
  Device* gun = shooter.GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get();
  engine::SceneObject& wall = engine.world().CreateObject("Wall");
  wall.GetTransform().SetPosition({0, 0, 0.5f});
  wall.AddComponent<engine::BoxCollider>().SetSize({2, 2, 0.05f});

  auto contract = *projectiles->ProjectileContracts().Find("bullet");
  auto task = projectiles->SpawnProjectile(contract, gun, {0, 0, 0}, {0, 0, 10}, glm::quat(1, 0, 0, 0), 2);
  std::vector<engine::RaycastHit> hits;
  const auto record =
      engine::Event<engine::RaycastHit>::Handler::FromFunction([&](engine::RaycastHit hit) { hits.push_back(hit); });
  ProjectileCollisionDetector* detector = nullptr;
  // The bullet is enabled a frame before it is handed out, at the start of the frame of its first step.
  for (int i = 0; i < 20 && !task.IsDone(); ++i) {
    for (Projectile* p : AllProjectiles())
      if (!detector && p->GetSceneObject().IsActiveInHierarchy()) {
        detector = p->GetComponent<ProjectileCollisionDetector>();
        detector->OnCollisionDetected.Subscribe(record);
      }
    Frames();
  }
  ASSERT_TRUE(task.IsDone());
  Projectile& bullet = *task.Result();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, wall.GetComponent<engine::Collider>());
  EXPECT_NEAR(hits[0].point.z, 0.475f, 1e-3f);
  EXPECT_TRUE((bullet.ContainAttribute<EffectsTag, DeathAttribute>()));
  EXPECT_NEAR(bullet.GetTransform().Position().z, 1, 1e-3f);
  Frames(2);
  EXPECT_FALSE(bullet.GetSceneObject().IsActiveInHierarchy());
  detector->OnCollisionDetected.Unsubscribe(record);
}

}  // namespace
}  // namespace game::testing
