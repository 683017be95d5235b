/*
 * Checks the helpers that turn a transform toward a target or along a direction, either by a
 * limited step in degrees or by a fraction of the way, plus the angle between rotations and the
 * hierarchy path. The target forms flatten the direction to the ground plane, while the direction
 * forms keep its height. Most turning tests read the result as a heading, and successive calls
 * within a test build on the rotation left by the one before.
 */
#include "framework/utilities/transform_extensions.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace game {
namespace {

namespace TE = TransformExtensions;

// Heading in degrees about +Y of a rotation's forward, measured from +Z toward +X.
float Heading(const engine::Transform& t) {
  // Forward along +Z gives 0 and along +X gives 90. The result lies between -180 and 180, so a
  // half turn may come out with either sign.
  const glm::vec3 f = t.Forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

class TransformExtensionsTest : public ::testing::Test {
 protected:
  engine::Engine engine{{.seed = 1, .contentDir = "", .dataDir = std::filesystem::temp_directory_path().string()}};
  // Both references are set from the engine, so it has to be declared, and thereby built, before
  // them.
  engine::SceneObject& root = engine.world().CreateObject("Root");
  engine::Transform& transform = root.GetTransform();
};

TEST_F(TransformExtensionsTest, LookAtTargetTurnsByAtMostTheStep) {
  transform.SetPosition({1, 0, 1});
  // The offset is (10, 5, 0); without its height it points along +X, a heading of 90, of which one
  // step covers 10.
  TE::LookAtTarget(transform, {11, 5, 1}, 10);  // the target is 90 degrees to the right, and higher
  EXPECT_NEAR(Heading(transform), 10, 1e-3);
  EXPECT_NEAR(transform.Forward().y, 0, 1e-6);  // height is ignored

  TE::LookAtTarget(transform, {11, 5, 1}, 200);  // a step past the angle lands on it
  EXPECT_NEAR(Heading(transform), 90, 1e-3);
}

TEST_F(TransformExtensionsTest, ZeroDirectionsChangeNothing) {
  // Starting at a heading of 45 degrees makes an unwanted turn, or a reset to the identity,
  // visible.
  const glm::quat start = engine::LookRotation({1, 0, 1});
  const struct {
    const char* name;
    void (*turn)(engine::Transform&);
  } cases[] = {
      {"target straight above",
       [](engine::Transform& t) { TE::LookAtTarget(t, t.Position() + glm::vec3(0, 5, 0), 10); }},
      {"smooth, target below",
       [](engine::Transform& t) { TE::LookAtTargetSmooth(t, t.Position() - glm::vec3(0, 5, 0), 1); }},
      {"zero direction", [](engine::Transform& t) { TE::LookInDirection(t, glm::vec3(0), 10); }},
      {"tiny direction",
       [](engine::Transform& t) { TE::LookInDirection(t, glm::vec3(1e-6f, 0, 0), glm::vec3(0, 1, 0), 10); }},
      {"smooth zero direction", [](engine::Transform& t) { TE::LookInDirectionSmooth(t, glm::vec3(0), 1); }},
  };
  for (const auto& c : cases) {
    transform.SetRotation(start);
    c.turn(transform);
    const glm::quat r = transform.Rotation();
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::abs(glm::dot(r, start)), 1, 1e-6) << c.name;
  }
}

TEST_F(TransformExtensionsTest, LookInDirectionKeepsTheDirectionsHeight) {
  const glm::vec3 down = glm::normalize(glm::vec3(0, -1, 1));
  // A step of 360 exceeds any possible angle, so a single call arrives.
  TE::LookInDirection(transform, down, 360);
  EXPECT_NEAR(glm::dot(transform.Forward(), down), 1, 1e-5);

  // With a given up vector the look rotation uses it.
  transform.SetRotation(glm::quat(1, 0, 0, 0));
  // Forward already points along +Z, so the only change is a roll that brings the up axis to +X.
  TE::LookInDirection(transform, {0, 0, 1}, {1, 0, 0}, 360);
  EXPECT_NEAR(glm::dot(transform.Up(), glm::vec3(1, 0, 0)), 1, 1e-5);
}

TEST_F(TransformExtensionsTest, SmoothFormsInterpolateByAClampedFraction) {
  // At one half the linear blend lies exactly midway, at 45 degrees; at other fractions it would
  // differ slightly from an even turn.
  TE::LookInDirectionSmooth(transform, {1, 0, 0}, 0.5f);  // halfway by a linear blend of 0 and 90 degrees
  EXPECT_NEAR(Heading(transform), 45, 1e-3);
  TE::LookInDirectionSmooth(transform, {1, 0, 0}, 5);  // clamped to 1
  EXPECT_NEAR(Heading(transform), 90, 1e-3);
  TE::LookAtTargetSmooth(transform, {0, 10, -10}, -3);  // clamped to 0
  EXPECT_NEAR(Heading(transform), 90, 1e-3);
  // Without its height the target lies straight behind, along -Z, and the heading may be 180 or
  // -180.
  TE::LookAtTargetSmooth(transform, {0, 10, -10}, 1);
  EXPECT_NEAR(std::abs(Heading(transform)), 180, 1e-3);
}

TEST_F(TransformExtensionsTest, AngleBetweenRotations) {
  EXPECT_EQ(TE::AngleBetween(glm::quat(1, 0, 0, 0), glm::quat(1, 0, 0, 0)), 0);
  EXPECT_NEAR(TE::AngleBetween(glm::quat(1, 0, 0, 0), engine::LookRotation({1, 0, 0})), 90, 1e-3);
  // The same rotation with the opposite sign is no angle at all.
  const glm::quat q = engine::LookRotation({1, 0, 1});
  EXPECT_EQ(TE::AngleBetween(q, -q), 0);
}

TEST_F(TransformExtensionsTest, HierarchyPath) {
  engine::SceneObject& body = engine.world().CreateObject("Body", &root);
  engine::SceneObject& hand = engine.world().CreateObject("Hand", &body);
  // Names run from the root down to the object itself, joined by slashes with none in front; a
  // root gives just its own name.
  EXPECT_EQ(TE::GetHierarchyPath(hand.GetTransform()), "Root/Body/Hand");
  EXPECT_EQ(TE::GetHierarchyPath(transform), "Root");
}

}  // namespace
}  // namespace game
