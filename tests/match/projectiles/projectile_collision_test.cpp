#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "match/match_fixture.h"
#include "match/projectiles/projectile_collision_detector.h"
#include "units/gameplay/effect_attributes.h"

namespace game::testing {
namespace {

class ProjectileCollisionTest : public MatchTest {
 protected:
  /// Fires a bullet from the origin towards +z and returns what its detector reported until it was handed out and
  /// then for `frames` more.
  std::vector<engine::RaycastHit> Fire(Device* gun, float speed, int frames, Projectile** fired = nullptr) {
    auto contract = *projectiles->ProjectileContracts().Find("bullet");
    auto task = projectiles->SpawnProjectile(contract, gun, {0, 0, 0}, {0, 0, 10}, glm::quat(1, 0, 0, 0), speed);
    std::vector<engine::RaycastHit> hits;
    const auto record =
        engine::Event<engine::RaycastHit>::Handler::FromFunction([&](engine::RaycastHit hit) { hits.push_back(hit); });
    ProjectileCollisionDetector* detector = nullptr;
    // The bullet is enabled a frame before it is handed out, at the start of the frame of its first step.
    for (int i = 0; i < 20 + frames && (i < frames || !task.IsDone()); ++i) {
      for (Projectile* p : AllProjectiles())
        if (!detector && p->GetSceneObject().IsActiveInHierarchy()) {
          detector = p->GetComponent<ProjectileCollisionDetector>();
          detector->OnCollisionDetected.Subscribe(record);
        }
      Frames();
    }
    EXPECT_TRUE(task.IsDone());
    if (fired) *fired = task.IsDone() ? task.Result() : nullptr;
    if (detector) detector->OnCollisionDetected.Unsubscribe(record);
    return hits;
  }
  engine::SceneObject& Box(const char* name, glm::vec3 at, glm::vec3 size, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = engine.world().CreateObject(name, parent);
    o.GetTransform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>().SetSize(size);
    return o;
  }
};

// A bullet at 60 m/s flies a metre a frame: a wall half a metre from the muzzle lies within its first step only, so
// it is hit only if the detector was armed at the launch point in the frame the bullet was handed out.
TEST_F(ProjectileCollisionTest, AWallHalfAMetreFromTheMuzzleStopsTheFirstStep) {
  Unit& shooter = MakeShooter({0, 0, 40});
  Device* gun = shooter.GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get();
  engine::SceneObject& wall = engine.world().CreateObject("Wall");
  wall.GetTransform().SetPosition({0, 0, 0.5f});
  wall.AddComponent<engine::BoxCollider>().SetSize({2, 2, 0.05f});

  Projectile* fired = nullptr;
  const auto hits = Fire(gun, 2, 0, &fired);
  ASSERT_TRUE(fired);
  Projectile& bullet = *fired;
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, wall.GetComponent<engine::Collider>());
  EXPECT_NEAR(hits[0].point.z, 0.475f, 1e-3f);
  EXPECT_TRUE((bullet.ContainAttribute<EffectsTag, DeathAttribute>()));
  EXPECT_NEAR(bullet.GetTransform().Position().z, 1, 1e-3f);
  Frames(2);
  EXPECT_FALSE(bullet.GetSceneObject().IsActiveInHierarchy());
}

// A fighter's shot flies out through his own limbs (a hand swung behind the body, a fighter bent double) and stops
// at the first thing that is not his: another fighter's limb, or the wall behind.
TEST_F(ProjectileCollisionTest, AShotPassesOverItsShootersOwnBodyAndStopsAtAnyoneElses) {
  Unit& shooter = MakeShooter({0, 0, 40});
  engine::SceneObject& body = shooter.GetSceneObject();
  body.AddComponent<engine::Rigidbody>().SetKinematic(true);
  body.GetComponent<engine::Rigidbody>()->SetCollisionGroup(7);
  Box("Own Hips", {0, 0, 0.6f}, {0.4f, 0.4f, 0.2f}, &body);
  engine::SceneObject& wall = Box("Wall", {0, 0, 4}, {2, 2, 0.05f});
  Device* gun = shooter.GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get();
  auto hits = Fire(gun, 1, 10);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, wall.GetComponent<engine::Collider>());

  engine::SceneObject& other = Box("Other Fighter", {0, 0, 2}, {0.4f, 0.4f, 0.2f});
  other.AddComponent<engine::Rigidbody>().SetKinematic(true);
  other.GetComponent<engine::Rigidbody>()->SetCollisionGroup(8);
  hits = Fire(gun, 1, 10);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, other.GetComponent<engine::Collider>());
}

}  // namespace
}  // namespace game::testing
