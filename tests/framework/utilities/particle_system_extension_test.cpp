/*
 * Checks that play, stop, clear and reload, called on the upper of two nested effects, also reach
 * the one below it. Pair builds the two objects for either particle component, frames are run so
 * that particles appear, and the counts before and after each call show whether particles were
 * kept, removed or newly emitted.
 */
#include "framework/utilities/particle_system_extension.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas_particles.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A system and one below it, each emitting 100 long-lived particles a second.
class ParticleSystemExtensionTest : public EngineTest {
 protected:
  template <typename P>
  std::pair<P*, P*> Pair() {
    engine::SceneObject& top = world().CreateObject("Top");
    engine::SceneObject& below = world().CreateObject("Below");
    below.GetTransform().SetParent(&top.GetTransform(), false);
    P* systems[2] = {&top.AddComponent<P>(), &below.AddComponent<P>()};
    for (P* p : systems) {
      p->Emitter()._rate = 100;
      p->Emitter()._looping = true;
      // Particles outlive the few frames a test runs, so a falling count means a clear and not old
      // age.
      p->Emitter()._lifetime = {10, 10};
      p->Emitter()._maxParticles = 200;
    }
    return {systems[0], systems[1]};
  }
  static size_t Count(const engine::ParticleSystem& p) { return p.Emitter().Particles().size(); }
  static size_t Count(engine::CanvasParticles& p) { return p.Emitter().Particles().size(); }
};

TEST_F(ParticleSystemExtensionTest, StopsActOnlyOnAPlayingEffectAndReachTheEffectsBelow) {
  auto [top, below] = Pair<engine::ParticleSystem>();
  Frames(6);
  ASSERT_GT(Count(*below), 0u);
  ParticleSystemExtension::TryStop(*top);
  // Only the upper effect was told to stop; the state of the lower one shows that the call went
  // down the hierarchy.
  EXPECT_FALSE(below->IsPlaying());
  const size_t left = Count(*below);
  EXPECT_GT(left, 0u) << "living particles finish their lives";
  Frames(2);
  EXPECT_EQ(Count(*below), left) << "no new ones";

  // Stopped already, the clearing stop leaves them too.
  ParticleSystemExtension::TryStopAndClear(*top);
  EXPECT_EQ(Count(*below), left);

  ParticleSystemExtension::TryPlay(*top);
  Frames(3);
  EXPECT_GT(Count(*below), left);
  // The same call now clears, because the effect is playing again.
  ParticleSystemExtension::TryStopAndClear(*top);
  EXPECT_FALSE(top->IsPlaying());
  EXPECT_EQ(Count(*top) + Count(*below), 0u);

  ParticleSystemExtension::TryPlay(*top);
  Frames(6);
  ParticleSystemExtension::TryReload(*top);
  // Counted before another frame runs, so nothing new has been emitted yet.
  EXPECT_EQ(Count(*top) + Count(*below), 0u) << "a reload starts from nothing";
  EXPECT_TRUE(below->IsPlaying());
}

TEST_F(ParticleSystemExtensionTest, CanvasParticlesReloadTogetherWithThoseBelowThem) {
  auto [top, below] = Pair<engine::CanvasParticles>();
  Frames(6);
  ASSERT_GT(Count(*below), 0u);
  ParticleSystemExtension::TryReload(*top);
  EXPECT_EQ(Count(*top) + Count(*below), 0u);
  Frames(3);
  // New particles show that the reload also restarted the lower effect, and did not merely clear
  // it.
  EXPECT_GT(Count(*below), 0u);
  ParticleSystemExtension::TryStopAndClear(*top);
  EXPECT_EQ(Count(*top) + Count(*below), 0u);
  EXPECT_FALSE(below->IsPlaying());
}

}  // namespace
}  // namespace game
