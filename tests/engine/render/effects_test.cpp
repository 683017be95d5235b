/*
 * Runs particle emitters, trails and a decal through simulated time and checks what is still
 * alive, where it is and how many draw calls it takes. Some tests call Step on a bare emitter by
 * hand; others build scene objects and let Frames advance the world. Either way an emitter is set
 * up first, then played, then advanced, and the expected numbers follow from the count of steps
 * and their length. The last test also renders, and skips itself when no GL context can be made.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/device/graphics_context.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/effects_registry.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using engine::testing::TryContext;

class EffectsTest : public EngineTest {
 protected:
  EffectsTest() : EngineTest(GameContent()) {}

  // Each call makes a new object even under the same name, which the draw call test uses to get
  // two systems.
  ParticleSystem& System(const std::string& name = "Effect") {
    SceneObject& o = world().CreateObject(name);
    return o.AddComponent<ParticleSystem>();
  }
  // The 0.1 s cycle is six steps of 1/60 s. The lifetime is a range from shortest to longest;
  // giving the same number twice fixes it.
  static ParticleEmitter Burst(int count, glm::vec2 lifetime) {
    ParticleEmitter e;
    e._duration = 0.1f;
    e._bursts = {ParticleBurst{}};
    e._bursts[0].count = count;
    e._lifetime = lifetime;
    return e;
  }
  // The identity matrix: an emitter at the origin, neither turned nor scaled.
  static constexpr glm::mat4 kHere{1};
};

TEST_F(EffectsTest, ABurstLivesItsLifetimeAndThenTheEffectIsNoLongerAlive) {
  ParticleEmitter e = Burst(12, {0.3f, 0.5f});
  e.Play();
  e.Step(1.0f / 60, kHere, {});
  EXPECT_EQ(e.Particles().size(), 12u);
  EXPECT_TRUE(e.IsAlive());
  // The cycle ends at 0.1 s; the longest-lived particle at 0.5 s.
  for (int i = 0; i < 20; ++i) e.Step(1.0f / 60, kHere, {});
  // 21 steps make 0.35 s: past the cycle, short of the longest lifetime.
  EXPECT_FALSE(e.IsEmitting());
  EXPECT_TRUE(e.IsAlive()) << "particles outlive the emission";
  // 33 steps in all make 0.55 s, past even the longest lifetime.
  for (int i = 0; i < 12; ++i) e.Step(1.0f / 60, kHere, {});
  EXPECT_TRUE(e.Particles().empty());
  EXPECT_FALSE(e.IsAlive());
}

TEST_F(EffectsTest, TheRateEmitsOverTheCycleAndALoopStartsAgainWithItsBursts) {
  ParticleEmitter e;
  e._duration = 1;
  e._rate = 30;
  e._lifetime = {5, 5};
  e._maxParticles = 500;
  e.Play();
  // The 61st step carries the clock clearly past 1 s, so rounding in the sum cannot leave the
  // cycle unfinished. The 5 s lifetime and the cap of 500 keep deaths and the limit out of the
  // count.
  for (int i = 0; i < 61; ++i) e.Step(1.0f / 60, kHere, {});
  EXPECT_EQ(e.Particles().size(), 30u);
  EXPECT_FALSE(e.IsEmitting());

  // The lifetime outlasts the run, so the bursts add up: 5 times 5 is 25.
  ParticleEmitter loop = Burst(5, {5, 5});
  loop._looping = true;
  loop.Play();
  for (int i = 0; i < 30; ++i) loop.Step(1.0f / 60, kHere, {});
  // 0.5 s of a 0.1 s cycle: five bursts.
  EXPECT_EQ(loop.Particles().size(), 25u);
  EXPECT_TRUE(loop.IsEmitting());
}

TEST_F(EffectsTest, TheMostParticlesAreKeptAndSpaceDecidesWhetherTheyFollowTheEmitter) {
  ParticleEmitter capped = Burst(100, {1, 1});
  capped._maxParticles = 8;
  capped.Play();
  capped.Step(0.01f, kHere, {});
  EXPECT_EQ(capped.Particles().size(), 8u);

  ParticleSystem& world = System("World");
  ParticleSystem& local = System("Local");
  for (ParticleSystem* s : {&world, &local}) {
    s->Emitter() = Burst(1, {2, 2});
    // With no speed of their own, particles can change place only through the emitter's move.
    s->Emitter()._speed = {0, 0};
  }
  local.Emitter()._worldSpace = false;
  world.Play();
  local.Play();
  // The particles must be born before the systems move, or the world-space one would start at x =
  // 5.
  Frames();
  world.GetTransform().SetPosition({5, 0, 0});
  local.GetTransform().SetPosition({5, 0, 0});
  Frames();
  EXPECT_NEAR(world.Emitter().Particles()[0].position.x, 0, 1e-4) << "stays where it was born";
  // This position is relative to the emitter, so 0 here means x = 5 in the world.
  EXPECT_NEAR(local.Emitter().Particles()[0].position.x, 0, 1e-4) << "keeps its place in the emitter's space";
}

TEST_F(EffectsTest, PlayStopAndClearReachTheEffectsBelowAndDisablingEmptiesOne) {
  ParticleSystem& parent = System();
  SceneObject& child = world().CreateObject("Child");
  child.GetTransform().SetParent(&parent.GetTransform());
  ParticleSystem& sparks = child.AddComponent<ParticleSystem>();
  parent.Emitter() = Burst(3, {1, 1});
  sparks.Emitter() = Burst(4, {3, 3});
  parent.Play();
  Frames(2);
  EXPECT_EQ(sparks.Emitter().Particles().size(), 4u);
  // 72 frames are 1.2 s: the parent's 1 s particles are gone, the child's 3 s ones are not.
  // IsAlive(false) asks the parent alone.
  Frames(70);
  EXPECT_FALSE(parent.IsAlive(false));
  EXPECT_TRUE(parent.IsAlive()) << "its child's particles still live";
  // Only the child still has particles, so the parent can stop being alive only if Clear goes down
  // the hierarchy.
  parent.Clear();
  EXPECT_FALSE(parent.IsAlive());

  parent.Play();
  Frames();
  auto& registry = engine.Local<EffectsRegistry>();
  // Counted rather than searched for, since a second Play must not register the system twice.
  EXPECT_EQ(std::count(registry.particles.begin(), registry.particles.end(), &sparks), 1);
  child.SetActive(false);
  EXPECT_TRUE(sparks.Emitter().Particles().empty());
  EXPECT_EQ(std::count(registry.particles.begin(), registry.particles.end(), &sparks), 0);
}

TEST_F(EffectsTest, ATrailKeepsPointsAsItMovesAndEachRunsOutAfterItsTime) {
  SceneObject& o = world().CreateObject("Bullet");
  TrailRenderer& trail = o.AddComponent<TrailRenderer>();
  // 0.15 s a point, a point every 5 cm, at most 32.
  for (int i = 0; i < 6; ++i) {
    // Steps of 10 cm exceed the spacing, so each frame adds a point, and six frames (0.1 s) are
    // too few for one to expire.
    o.GetTransform().SetPosition({static_cast<float>(i) * 0.1f, 0, 0});
    Frames();
  }
  EXPECT_EQ(trail.Points().size(), 6u);
  Frames();  // not moved: no new point
  EXPECT_EQ(trail.Points().size(), 6u);
  trail.SetEmitting(false);
  // The object keeps moving, so only the switched-off emission holds back new points. Twelve
  // frames are 0.2 s, longer than a point lasts.
  for (int i = 0; i < 12; ++i) {
    o.GetTransform().SetPosition({1.0f + static_cast<float>(i), 0, 0});
    Frames();
  }
  EXPECT_TRUE(trail.Points().empty()) << "old points ran out and none were added";
  trail.SetEmitting(true);
  for (int i = 0; i < 40; ++i) {
    o.GetTransform().SetPosition({0, static_cast<float>(i), 0});
    Frames();
    // This comes after the frame at y = 2, so the points at 0, 1 and 2 are dropped.
    if (i == 2) trail.Clear();
  }
  EXPECT_LE(trail.Points().size(), 32u);
  EXPECT_GT(trail.Points().front().position.y, 2.5f);
}

TEST_F(EffectsTest, ParticlesOfOneMaterialAreOneDrawAndAFadedDecalDrawsNothing) {
  // Declared before the renderer, so it is destroyed after it.
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  SceneObject& eye = world().CreateObject("Camera");
  eye.GetTransform().SetLocalPosition({0, 0, -4});
  Camera& camera = eye.AddComponent<Camera>();
  camera._clear = ClearMode::Color;
  camera._backgroundColor = {0, 0, 0, 1};
  // SetMaterial takes a raw pointer, so this owner has to outlive the renders below.
  auto glow = std::make_unique<Material>();
  glow->_shader = "effect";
  glow->_keywords = {"ADDITIVE"};
  glow->_color = {1, 0.5f, 0, 1};
  for (float x : {-1.0f, 1.0f}) {
    ParticleSystem& s = System();
    s.GetTransform().SetPosition({x, 0, 0});
    s.Emitter() = Burst(6, {5, 5});
    s.Emitter()._speed = {0, 0};
    s.Emitter()._size = {0.8f, 0.8f};
    s.Emitter()._endColor = {1, 1, 1, 1};
    s.Emitter()._maxParticles = 6;
    s.SetMaterial(glow.get());
    s.Play();
  }
  auto blot = std::make_unique<Material>();
  blot->_shader = "effect";
  blot->_keywords = {"SPLAT"};
  SceneObject& mark = world().CreateObject("Mark");
  mark.GetTransform().SetPosition({0, 1.2f, 0});
  Decal& decal = mark.AddComponent<Decal>();
  decal.SetMaterial(blot.get());
  // Bursts are born only as the world advances, so frames must run before the first render.
  Frames(2);

  Renderer renderer(engine);
  renderer.SetScreenSize(64, 64);
  renderer.Render();
  EXPECT_EQ(renderer.LastDrawCalls(), 2) << "both systems in one call, the decal in another";
  // Reads the red byte alone: x 14, y 32 is byte (32 * 64 + 14) * 4 = 8248.
  auto at = [&](const std::vector<uint8_t>& p, int x, int y) { return p[(static_cast<size_t>(y) * 64 + x) * 4]; };
  const auto pixels = renderer.ReadScreen();
  EXPECT_GT(at(pixels, 14, 32), 100) << "the glow of the left system";
  EXPECT_GT(at(pixels, 49, 32), 100) << "and of the right one";
  EXPECT_LT(at(pixels, 32, 32), 20) << "nothing between them";
  // No frame runs in between: the next render already takes the new fade into account.
  decal.SetFade(0);
  renderer.Render();
  EXPECT_EQ(renderer.LastDrawCalls(), 1);
}

}  // namespace
