/*
 * Checks three kinds of scenery component on objects built by hand: an emitter that fires particle
 * bursts at random intervals, a provider that paints the published camera in the fog colour, and a
 * setup that adds an outline shell to each mesh. Objects are mostly kept inactive while components
 * are added and configured, because the behaviour under test begins when the object is switched
 * on. References that content would name are passed to Configure in a table of names and pointers.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/data/data_manager.h"
#include "presentation/lighting/fog_color_provider.h"
#include "presentation/lighting/lighting_controller.h"
#include "presentation/lighting/outline_setup.h"
#include "presentation/lighting/random_particle_emitter.h"
#include "support/configure.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::Configure;
using testing::ErrorLog;

using SceneryComponentsTest = EngineTest;

TEST_F(SceneryComponentsTest, BurstsComeAtRandomIntervalsWithinTheBoundsAndTheSystemStaysStoppedBetween) {
  engine::SceneObject& object = world().CreateObject("Leaves");
  // Switched on only after both components are configured, so that the emitter starts with its
  // final intervals and count.
  object.SetActive(false);
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.Emitter()._rate = 50;  // would emit on its own if it were left playing
  system.Emitter()._lifetime = {0.2f, 0.2f};
  // Well above a burst of 7, so the cap cannot cut short the count compared below.
  system.Emitter()._maxParticles = 64;
  auto& emitter = object.AddComponent<RandomParticleEmitter>();
  Configure(emitter, R"({ "_minInterval": 0.5, "_maxInterval": 1.5, "_emitCount": 7 })");
  object.SetActive(true);
  Frames(1);
  EXPECT_FALSE(system.IsPlaying()) << "stopped when it starts";
  // Negative until the first burst, which has no earlier one to be measured against.
  double last = -1;  // the time the previous burst was due
  int bursts = 0;
  // Twenty seconds at 60 frames a second.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    // The due time is read before the frame. If it differs afterwards, a burst went off in that
    // frame and a new time was drawn; if not, there is nothing to check.
    const double due = emitter.NextEmissionTime();
    const size_t before = system.Emitter().Particles().size();
    Frames(1);
    if (emitter.NextEmissionTime() == due) continue;
    ++bursts;
    // Particles live 0.2 s, so the ones of the previous burst are gone before the next.
    EXPECT_EQ(system.Emitter().Particles().size(), before + 7);
    // The next one is drawn when a burst goes off, up to a frame after it was due.
    if (last >= 0) {
      // A burst due at 1.0 s may go off as late as 1.017 s. With the longest interval of 1.5 s the
      // next is then due at 2.517 s, hence the extra frame in the upper bound; the lower bound
      // needs none.
      EXPECT_GE(due - last, 0.5 - 1e-9);
      EXPECT_LE(due - last, 1.5 + 1.0 / 60 + 1e-9);
    }
    last = due;
  }
  // Even thirteen gaps of the longest length, 1.5 s and a frame, take only 19.7 s, so an unlucky
  // run of random numbers does not fail this.
  EXPECT_GE(bursts, 12);  // 20 s at one second on average
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(SceneryComponentsTest, WithoutAParticleSystemTheEmitterSaysSoOnceAndSwitchesOff) {
  engine::SceneObject& object = world().CreateObject("Empty");
  object.SetActive(false);
  auto& emitter = object.AddComponent<RandomParticleEmitter>();
  // Starts listening before the object is switched on, since the message may come from within that
  // call.
  ErrorLog log;
  object.SetActive(true);
  // More frames than one, to show that the message is not repeated.
  Frames(3);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "ParticleSystem not assigned and not found on this SceneObject!");
  EXPECT_FALSE(emitter.IsEnabled());
}

TEST_F(SceneryComponentsTest, TheMainCameraTakesTheFogColourNowAndWhenAnotherIsPublished) {
  DataManager data;
  engine::SceneObject& lit = world().CreateObject("Lighting");
  lit.SetActive(false);
  auto& lighting = lit.AddComponent<LightingController>();
  Configure(lighting, R"({ "_fogColor": [0.1, 0.2, 0.3, 1] })");
  auto& provider = lit.AddComponent<FogColorProvider>();
  Configure(provider, R"({ "_lightingController": "Lighting" })", {{"Lighting", &lighting}});
  auto& first = world().CreateObject("First").AddComponent<engine::Camera>();
  // Published before the provider is switched on, so the first camera can only be painted from the
  // value already stored, not from a notice of change.
  data.SetData<engine::Camera>(FogColorProvider::Key, &first);

  // Enabled before it is injected, it neither paints nor listens.
  lit.SetActive(true);
  EXPECT_NE(first._backgroundColor, glm::vec4(0.1f, 0.2f, 0.3f, 1));
  // Being injected comes too late for the enabling that has already happened; switching the object
  // off and on runs it again, now with the data at hand.
  provider.Construct(data);
  lit.SetActive(false);
  lit.SetActive(true);
  EXPECT_EQ(first._backgroundColor, glm::vec4(0.1f, 0.2f, 0.3f, 1));

  auto& second = world().CreateObject("Second").AddComponent<engine::Camera>();
  // No frame runs before the check, so the provider must paint the new camera while it is being
  // published.
  data.SetData<engine::Camera>(FogColorProvider::Key, &second);
  EXPECT_EQ(second._backgroundColor, glm::vec4(0.1f, 0.2f, 0.3f, 1));
  // A transform under the same id is not a camera; once disabled the provider paints no later camera.
  data.SetData<engine::Transform>(FogColorProvider::Key, &second.GetTransform());
  lit.SetActive(false);
  auto& third = world().CreateObject("Third").AddComponent<engine::Camera>();
  data.SetData<engine::Camera>(FogColorProvider::Key, &third);
  EXPECT_NE(third._backgroundColor, glm::vec4(0.1f, 0.2f, 0.3f, 1));
}

TEST_F(SceneryComponentsTest, EachMeshBelowTheSetupGetsAShellOfItsShapeInTheOutlineMaterial) {
  engine::Material outline;
  engine::SceneObject& rover = world().CreateObject("Rover");
  rover.SetActive(false);
  // Only the rover is given this layer. Each shell is compared with the object it outlines, so it
  // has to take that object's layer.
  rover.SetLayer(9);
  auto& body = rover.AddComponent<engine::MeshFilter>();
  body.SetShape(engine::PrimitiveShape::RoundedBox, {1, 2, 3}, 0.2f);
  rover.AddComponent<engine::MeshRenderer>();
  engine::SceneObject& lamp = world().CreateObject("Lamp", &rover);
  // A different shape and size from the body, so that a shell built from the wrong mesh shows up
  // in the comparison of keys.
  lamp.AddComponent<engine::MeshFilter>().SetShape(engine::PrimitiveShape::Sphere, {0.3f, 0.3f, 0.3f});
  lamp.AddComponent<engine::MeshRenderer>();
  auto& setup = rover.AddComponent<OutlineSetup>();
  Configure(setup, R"({ "_outlineMaterial": "Outline" })", {{"Outline", &outline}});
  rover.SetActive(true);
  Frames(1);
  for (engine::SceneObject* outlined : {&rover, &lamp}) {
    SCOPED_TRACE(outlined->Name());
    // The shell is a direct child named Outline. A missing one becomes null here and fails the
    // assertion below instead of crashing.
    engine::SceneObject* shell = outlined->GetTransform().Find("Outline")
                                     ? &outlined->GetTransform().Find("Outline")->GetSceneObject()
                                     : nullptr;
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->GetComponent<engine::MeshFilter>()->MeshKey(),
              outlined->GetComponent<engine::MeshFilter>()->MeshKey());
    auto* look = shell->GetComponent<engine::MeshRenderer>();
    // Compared by address: the shell draws with the very material that was configured, not with a
    // copy.
    EXPECT_EQ(look->GetMaterial(), &outline);
    EXPECT_FALSE(look->CastsShadows());
    EXPECT_EQ(shell->Layer(), outlined->Layer());
  }
  // The shells themselves get none.
  EXPECT_EQ(rover.GetTransform().Find("Outline/Outline"), nullptr);
}

}  // namespace
}  // namespace game
