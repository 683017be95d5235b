#include "framework/utilities/ballistic_trajectory.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

namespace BT = BallisticTrajectory;

void ExpectRoots(const double* actual, int count, const std::vector<double>& expected, int outputs, double tolerance) {
  ASSERT_EQ(count, static_cast<int>(expected.size()));
  for (int i = 0; i < count; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "root " << i;
  for (int i = count; i < outputs; ++i) EXPECT_TRUE(std::isnan(actual[i])) << "output " << i;
}

void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BallisticTrajectory, ZeroAndCubeRoot) {
  EXPECT_TRUE(BT::IsZero(0));
  EXPECT_TRUE(BT::IsZero(9e-10));
  EXPECT_FALSE(BT::IsZero(1e-9));
  EXPECT_FALSE(BT::IsZero(-1e-9));
  EXPECT_NEAR(BT::GetCubicRoot(27), 3, 1e-12);
  EXPECT_NEAR(BT::GetCubicRoot(-8), -2, 1e-12);
  EXPECT_EQ(BT::GetCubicRoot(0), 0);
}

TEST(BallisticTrajectory, Quadric) {
  const struct {
    double c0, c1, c2;
    std::vector<double> roots;
  } cases[] = {
      {1, -3, 2, {2, 1}},
      {1, 2, 1, {-1}},
      {1, 0, 1, {}},
      {2, 0, -8, {2, -2}},
  };
  for (const auto& c : cases) {
    double s[2] = {1, 1};
    ExpectRoots(s, BT::SolveQuadric(c.c0, c.c1, c.c2, s[0], s[1]), c.roots, 2, 1e-12);
  }
}

TEST(BallisticTrajectory, Cubic) {
  const struct {
    double c0, c1, c2, c3;
    std::vector<double> roots;
  } cases[] = {
      {1, -6, 11, -6, {3, 2, 1}}, {1, -4, 5, -2, {2, 1}},       {1, 0, 0, -8, {2}},
      {1, 0, 0, 0, {0}},          {2, -12, 22, -12, {3, 2, 1}},
  };
  for (const auto& c : cases) {
    double s[3] = {1, 1, 1};
    ExpectRoots(s, BT::SolveCubic(c.c0, c.c1, c.c2, c.c3, s[0], s[1], s[2]), c.roots, 3, 1e-6);
  }
}

TEST(BallisticTrajectory, Quartic) {
  const struct {
    double c0, c1, c2, c3, c4;
    std::vector<double> roots;
  } cases[] = {
      {1, 0, -5, 0, 4, {-1, -2, 2, 1}},
      {1, 0, -1, 0, 0, {1, 0, -1, 0}},  // zero constant term: the cubic's roots, then 0
      {1, 0, 0, 0, 1, {}},
  };
  for (const auto& c : cases) {
    double s[4] = {1, 1, 1, 1};
    const int n = BT::SolveQuartic(c.c0, c.c1, c.c2, c.c3, c.c4, s[0], s[1], s[2], s[3]);
    ExpectRoots(s, n, c.roots, 4, 1e-6);
  }
  // With a cubic term the roots are shifted back by a/4; a leading coefficient other than 1 divides out.
  double s[4];
  ASSERT_EQ(BT::SolveQuartic(2, -20, 70, -100, 48, s[0], s[1], s[2], s[3]), 4);
  std::sort(std::begin(s), std::end(s));
  ExpectRoots(s, 4, {1, 2, 3, 4}, 4, 1e-6);
}

TEST(BallisticTrajectory, RangeOfAFortyFiveDegreeLaunch) {
  EXPECT_NEAR(BT::BallisticRange(10, 9.81f, 0), 100 / 9.81f, 1e-3);
  // Launched from above the ground it flies further: v cos / g * (v sin + sqrt(v^2 sin^2 + 2 g h)).
  EXPECT_NEAR(BT::BallisticRange(10, 10, 5), 0.70710677f * (7.0710677f + std::sqrt(50.0f + 100.0f)), 1e-3);
}

TEST(BallisticTrajectory, StaticArc) {
  glm::vec3 s0(7), s1(7);
  ASSERT_EQ(BT::SolveBallisticArc({0, 0, 0}, 20, {30, 0, 0}, 9.81f, s0, s1), 2);
  ExpectVec(s0, {18.3153f, 8.0343f, 0});
  ExpectVec(s1, {8.0343f, 18.3153f, 0});

  // Out of reach: none, and both outputs are zero.
  s0 = s1 = glm::vec3(7);
  EXPECT_EQ(BT::SolveBallisticArc({0, 0, 0}, 10, {100, 0, 0}, 9.81f, s0, s1), 0);
  EXPECT_EQ(s0, glm::vec3(0));
  EXPECT_EQ(s1, glm::vec3(0));

  // At the launch point: no ground direction, so the low arc is zero and the high one straight up.
  ASSERT_EQ(BT::SolveBallisticArc({1, 2, 3}, 20, {1, 2, 3}, 9.81f, s0, s1), 2);
  ExpectVec(s0, {0, 0, 0});
  ExpectVec(s1, {0, 20, 0});

  // Along z, from a raised point to a lower one: each arc still has the launch speed and lands on the target.
  ASSERT_EQ(BT::SolveBallisticArc({0, 5, 0}, 15, {0, 0, 12}, 9.81f, s0, s1), 2);
  for (glm::vec3 v : {s0, s1}) {
    EXPECT_NEAR(glm::length(v), 15, 1e-3);
    const float t = 12 / v.z;
    EXPECT_NEAR(5 + v.y * t - 0.5f * 9.81f * t * t, 0, 1e-2);
  }
}

TEST(BallisticTrajectory, MovingArcWithAStillTargetMatchesTheStaticArc) {
  glm::vec3 m0, m1, s0, s1;
  ASSERT_EQ(BT::SolveBallisticArc({0, 0, 0}, 20, {30, 0, 0}, {0, 0, 0}, 9.81f, m0, m1), 2);
  BT::SolveBallisticArc({0, 0, 0}, 20, {30, 0, 0}, 9.81f, s0, s1);
  ExpectVec(m0, s0);
  ExpectVec(m1, s1);
}

TEST(BallisticTrajectory, MovingArcLeadsTheTarget) {
  const glm::vec3 from(0, 1, 0), target(20, 1, 5), velocity(0, 0, 3);
  glm::vec3 s0, s1;
  const int n = BT::SolveBallisticArc(from, 25, target, velocity, 9.81f, s0, s1);
  ASSERT_GE(n, 1);
  // The shot and the target meet: the flight time from x, then the same point on every axis.
  const float t = (target.x - from.x) / s0.x;
  const glm::vec3 shot = from + s0 * t + glm::vec3(0, -0.5f * 9.81f * t * t, 0);
  ExpectVec(shot, target + velocity * t, 1e-2f);
  EXPECT_NEAR(glm::length(s0), 25, 1e-3);

  glm::vec3 none0(7), none1(7);
  EXPECT_EQ(BT::SolveBallisticArc(from, 5, {100, 0, 0}, {10, 0, 0}, 9.81f, none0, none1), 0);
  EXPECT_EQ(none0, glm::vec3(0));
  EXPECT_EQ(none1, glm::vec3(0));
}

TEST(BallisticTrajectory, LateralStaticArcReachesItsApexHalfway) {
  glm::vec3 v;
  float g = 0;
  ASSERT_TRUE(BT::SolveBallisticArcLateral({0, 1, 0}, 10, {0, 2, 20}, 6, v, g));
  ExpectVec(glm::vec3(v.x, 0, v.z), {0, 0, 10});
  const float time = 2;  // 20 m at 10 m/s
  // Landing height and apex height from the solved gravity and vertical speed.
  EXPECT_NEAR(1 + v.y * time - 0.5f * g * time * time, 2, 1e-4);
  EXPECT_NEAR(1 + v.y * (time / 2) - 0.5f * g * (time / 2) * (time / 2), 6, 1e-4);

  v = glm::vec3(7);
  EXPECT_FALSE(BT::SolveBallisticArcLateral({0, 0, 0}, 10, {0, 5, 0}, 6, v, g));
  EXPECT_TRUE(std::isnan(g));
  EXPECT_EQ(v, glm::vec3(0));
}

TEST(BallisticTrajectory, LateralMovingArcHitsTheImpactPoint) {
  const glm::vec3 from(0, 0, 0), target(10, 0, 0), velocity(0, 1, 2);
  glm::vec3 v, impact;
  float g = 0;
  ASSERT_TRUE(BT::SolveBallisticArcLateral(from, 5, target, velocity, 3, v, g, impact));
  // Horizontal speed 5 must cover |(10, 2t)| in t: t^2 (25 - 4) = 100.
  const float t = std::sqrt(100.0f / 21.0f);
  ExpectVec(impact, target + velocity * t);
  EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), 5, 1e-4);
  EXPECT_NEAR(v.y * t - 0.5f * g * t * t, impact.y, 1e-3);
  // Halfway through the flight it is the offset above the higher end.
  const float h = t / 2;
  EXPECT_NEAR(v.y * h - 0.5f * g * h * h, impact.y + 3, 1e-3);

  // A target faster than the projectile and running away cannot be caught.
  v = impact = glm::vec3(7);
  EXPECT_FALSE(BT::SolveBallisticArcLateral(from, 5, target, {10, 0, 0}, 3, v, g, impact));
  EXPECT_EQ(v, glm::vec3(0));
  EXPECT_EQ(impact, glm::vec3(0));
  EXPECT_EQ(g, 0);
}

}  // namespace
}  // namespace game
