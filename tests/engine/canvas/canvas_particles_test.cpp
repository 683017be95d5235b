/*
 * Checks that a particle burst on a canvas shares the panel's batch, moves while game time stands
 * still, and leaves the draw list when its flakes expire.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_particles.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"

namespace {
using namespace engine;

class CanvasParticlesTest : public CanvasTest {};

TEST_F(CanvasParticlesTest, FlakesAreDrawnInTheScreensOneBatchAndRunWhileTheGameIsPaused) {
  SceneObject& root = MakeCanvas();
  Picture(Box(root, "Panel", {0, 0}, {400, 400}));
  auto& confetti = Box(root, "Confetti", {0, 0}, {0, 0}).AddComponent<CanvasParticles>();
  ParticleEmitter& e = confetti.Emitter();
  e._duration = 0.1f;
  e._bursts = {ParticleBurst{}};
  e._bursts[0].count = 5;
  e._lifetime = {0.5f, 0.5f};
  e._speed = {600, 600};
  e._spread = 0;  // straight up
  confetti.Play();
  engine.time.SetTimeScale(0);
  Frames(6);
  ASSERT_EQ(e.Particles().size(), 5u);
  // Six frames are 0.1 s, so at 600 units a second the flakes have climbed about 60, well clear of
  // the bound.
  EXPECT_GT(e.Particles()[0].position.y, 30) << "risen in unscaled time";
  const CanvasDrawList& list = canvas().DrawLists().at(0);
  EXPECT_EQ(list.vertices.size(), 4u + 5 * 4) << "the panel and one quad a flake";
  EXPECT_EQ(list.batches.size(), 1u) << "the atlas's white block: one batch with the panel";
  // 36 frames in all make 0.6 s, beyond the 0.5 s lifetime.
  Frames(30);
  EXPECT_FALSE(confetti.IsAlive());
  EXPECT_EQ(canvas().DrawLists().at(0).vertices.size(), 4u);
}

}  // namespace
