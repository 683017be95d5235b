/*
 * Checks two effect helpers frame by frame: a particle system whose plays can be awaited, and a
 * board that turns with the current camera. A play request returns a task; it ends at once when
 * refused or empty, and otherwise after the emitter's duration has passed in frames. The camera
 * reaches the board through a DataManager key, so it may appear or be replaced after the board was
 * made.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/data/data_manager.h"
#include "support/engine_test.h"
#include "units/combat/particle_components.h"

namespace {
using namespace game;

class AwaitableParticlesTest : public EngineTest {
 protected:
  AwaitableParticlesTest() {
    engine::SceneObject& o = world().CreateObject("Effect");
    system = &o.AddComponent<engine::ParticleSystem>();
    // Half a second is 30 frames at 60 a second, the unit behind the expected counts below.
    system->Emitter()._duration = 0.5f;
    system->Emitter()._rate = 10;
    awaitable = &o.AddComponent<AwaitableParticleSystem>();
  }
  /// Frames until the task ends, at most `limit`; the number run.
  template <typename T>
  int FramesUntil(const engine::Async<T>& task, int limit = 400) {
    // The limit keeps a task that never ends from hanging the test; the count then simply equals
    // the limit.
    int n = 0;
    while (!task.IsDone() && n < limit) {
      Frames();
      ++n;
    }
    return n;
  }

  engine::ParticleSystem* system = nullptr;
  AwaitableParticleSystem* awaitable = nullptr;
};

TEST_F(AwaitableParticlesTest, APlayIsAwaitedForItsDurationAndASecondOneMeanwhileIsRefused) {
  auto first = awaitable->TryPlayOnce();
  auto second = awaitable->TryPlayOnce();
  // A refusal is a task that is already done with the result false, so a caller that awaits it
  // does not wait for the running play.
  ASSERT_TRUE(second.IsDone());
  EXPECT_FALSE(second.Result());
  EXPECT_TRUE(system->Emitter().IsEmitting());
  EXPECT_NEAR(FramesUntil(first), 30, 1);
  EXPECT_TRUE(first.Result());
  EXPECT_FALSE(awaitable->IsPlaying());
}

TEST_F(AwaitableParticlesTest, PlaysRunBackToBackAndNoneIsTrueAtOnce) {
  auto none = awaitable->TryPlay(0);
  ASSERT_TRUE(none.IsDone());
  EXPECT_TRUE(none.Result());
  auto three = awaitable->TryPlay(3);
  // Three plays of 30 frames make 90, with one frame of tolerance per play.
  EXPECT_NEAR(FramesUntil(three), 90, 3);
  EXPECT_TRUE(three.Result());

  auto running = awaitable->TryPlayOnce();
  auto refused = awaitable->TryPlay(2);
  ASSERT_TRUE(refused.IsDone());
  EXPECT_FALSE(refused.Result());
  FramesUntil(running);
}

TEST_F(AwaitableParticlesTest, CameraLookerFollowsEachCameraPublishedUnderItsKey) {
  DataManager data;
  engine::SceneObject& board = world().CreateObject("Board");
  auto& looker = board.AddComponent<CameraLooker>();
  // The looker is given its data by hand before the first frame, while no camera is published yet.
  looker.Construct(data);
  Frames();
  EXPECT_EQ(board.GetTransform().Rotation(), glm::quat(1, 0, 0, 0)) << "no camera yet";
  EXPECT_FALSE(looker.FacesCamera());
  engine::SceneObject& eye = world().CreateObject("Eye");
  eye.GetTransform().SetRotation(engine::LookRotation({1, 0, 0}));
  data.SetData<engine::Camera>("Main Camera", &eye.AddComponent<engine::Camera>());
  Frames();
  // The board takes over the camera's forward direction; it does not turn towards the camera's
  // position.
  EXPECT_NEAR(glm::length(board.GetTransform().Forward() - glm::vec3(1, 0, 0)), 0, 1e-4f);
  engine::SceneObject& other = world().CreateObject("Other");
  other.GetTransform().SetRotation(engine::LookRotation({0, 0, -1}));
  // Publishing under the same key replaces the first camera, and the board must follow the new
  // one.
  data.SetData<engine::Camera>("Main Camera", &other.AddComponent<engine::Camera>());
  Frames();
  EXPECT_NEAR(glm::length(board.GetTransform().Forward() - glm::vec3(0, 0, -1)), 0, 1e-4f);
  EXPECT_TRUE(looker.FacesCamera());
  other.GetTransform().SetRotation(engine::LookRotation({0, 0, 1}));
  EXPECT_FALSE(looker.FacesCamera()) << "until the next frame turns it";
}

}  // namespace
