#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

/// A 20 m floor with its top at 0 and a 10 m wall across the middle, 2 m high, from x = -5 to 5 at z = 0.
class NavMeshTest : public EngineTest {
 protected:
  NavMeshTest() {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("Wall", {0, 1, 0}, {10, 2, 0.5f});
    // A body is no obstacle for the mesh: it moves.
    Box("Crate", {6, 0.5f, 6}, {1, 1, 1}).AddComponent<engine::Rigidbody>();
    Frames();
  }
  engine::SceneObject& Box(const char* name, glm::vec3 position, glm::vec3 size) {
    engine::SceneObject& object = world().CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
  }
  engine::NavMesh& mesh() { return engine.Local<engine::Navigation>().mesh; }
  bool Build() { return mesh().Build(world(), {}); }
};

TEST_F(NavMeshTest, PathsGoAroundStaticObstaclesOnly) {
  ASSERT_TRUE(Build());
  const auto path = mesh().FindPath({0, 0, -3}, {0, 0, 3});
  ASSERT_GE(path.size(), 3u);
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::length(path[i] - path[i - 1]);
  EXPECT_GT(length, 10.0f);  // around an end of the wall, not through it
  EXPECT_NEAR(path.back().z, 3, 0.2f);
  for (const glm::vec3& corner : path) EXPECT_NEAR(corner.y, 0, 0.15f);
  // The crate has a body: the walk across its place is straight.
  EXPECT_EQ(mesh().FindPath({6, 0, 4}, {6, 0, 8}).size(), 2u);
}

TEST_F(NavMeshTest, SamplingFindsTheNearestPointWithinTheRadiusOnly) {
  ASSERT_TRUE(Build());
  const auto above = mesh().SamplePosition({3, 2, 3}, 3);
  ASSERT_TRUE(above);
  EXPECT_NEAR(above->y, 0, 0.15f);
  EXPECT_FALSE(mesh().SamplePosition({3, 20, 3}, 3));
  EXPECT_TRUE(mesh().SamplePosition({3, 20, 3}, 27));
  EXPECT_TRUE(mesh().IsOnMesh({3, 0, 3}));
  EXPECT_FALSE(mesh().IsOnMesh({3, 5, 3}));
}

TEST_F(NavMeshTest, AnAgentWalksItsPathAtItsSpeedAndMovesStopAtWalls) {
  ASSERT_TRUE(Build());
  engine::SceneObject& walker = world().CreateObject("Walker");
  walker.GetTransform().SetPosition({0, 0, -3});
  auto& agent = walker.AddComponent<engine::NavMeshAgent>();
  agent.SetSpeed(4);
  ASSERT_TRUE(agent.SetDestination({0, 0, 3}));
  const float planned = agent.RemainingDistance();
  Frames(60);
  EXPECT_NEAR(planned - agent.RemainingDistance(), 4, 0.3f);  // one second at 4 m/s
  EXPECT_NEAR(glm::length(agent.Velocity()), 4, 0.3f);
  Frames(240);
  EXPECT_FALSE(agent.HasPath());
  EXPECT_NEAR(glm::length(walker.GetTransform().Position() - glm::vec3(0, 0, 3)), 0, 0.2f);

  // Pushed into the wall, it stops in front of it, outside the agent's clearance.
  agent.Move({0, 0, -5});
  EXPECT_GT(walker.GetTransform().Position().z, 0.25f);
  EXPECT_TRUE(agent.IsOnNavMesh());

  agent.SetStopped(true);
  agent.SetDestination({0, 0, 8});
  Frames(30);
  EXPECT_TRUE(agent.HasPath());
  EXPECT_EQ(glm::length(agent.Velocity()), 0);
  EXPECT_FALSE(agent.Warp({0, 30, 0}));
  EXPECT_TRUE(agent.Warp({8, 0.5f, 8}));
}

TEST_F(NavMeshTest, NoCollidersNoMesh) {
  world().Clear();
  Frames();
  EXPECT_FALSE(Build());
  EXPECT_TRUE(mesh().FindPath({0, 0, 0}, {1, 0, 1}).empty());
  EXPECT_FALSE(mesh().SamplePosition({0, 0, 0}, 27));
}

}  // namespace
