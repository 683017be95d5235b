#include <gtest/gtest.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/content/catalogue.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"
#include "ui/behaviours/behaviours_controller.h"
#include "ui/elements/button.h"

namespace {

/// Steps of a controller in a small scene: a fade of a group, a sound on a player nobody injected, setters, a
/// half-second clip that moves a marker from x 0 to 10, and a wait for a button.
class VisualStepsTest : public EngineTest {
 protected:
  VisualStepsTest() {
    folder.WriteContent("clips/slide", R"({"$type": "AnimationClip", "_length": 0.5, "_bones": [{"_path": ".",
      "_position": [{"_time": 0, "_value": [0, 0, 0]}, {"_time": 0.5, "_value": [10, 0, 0]}]}]})");
    folder.WriteContent("animators/slide", R"({"$type": "AnimatorController", "_layers": [{"_name": "Base",
      "_states": [{"_name": "Idle"}, {"_name": "Slide", "_clip": "clips/slide"}]}]})");
    folder.WriteContent("scenes/steps", R"({"objects": [
      {"name": "Marker", "components": [{"$type": "Animator", "_controller": "animators/slide"}]},
      {"name": "Press", "components": [{"$type": "Rect"}, {"$type": "Image"}, {"$type": "Button"}]},
      {"name": "Group", "components": [{"$type": "Rect"}, {"$type": "CanvasGroup", "_alpha": 0.5}]},
      {"name": "Badge", "components": [{"$type": "Rect"}, {"$type": "Image"}]},
      {"name": "Caption", "components": [{"$type": "Rect"}, {"$type": "Label", "_text": "old"}]},
      {"name": "Player", "components": [{"$type": "AudioSource"}, {"$type": "SingleAudioPlayer", "_audioSource": "."}]},
      {"name": "Steps", "components": [{"$type": "BehavioursController", "_behaviours": [
        {"$type": "FadeBehaviour", "_alphaGroup": "Group", "_startAlfa": 0, "_endAlfa": 1, "_duration": 0.3},
        {"$type": "FadeBehaviour", "_alphaGroup": "Group", "_endAlfa": 0, "_duration": 0.3, "_isPauseAnimation": true},
        {"$type": "Implementations.UI.Behaviours.PlayAudioBehaviour", "_audioPlayer": "Player"},
        {"$type": "SetImagesColorBehaviour", "_imagesColor": [{"Key": "Badge", "Value": [1, 0, 0, 1]}]},
        {"$type": "SetTextsValueBehaviour", "_textsValue": [{"Key": "Caption", "Value": "new"}]},
        {"$type": "PlayAnimationBehaviour", "_animator": "Marker", "_state": "Slide", "_isWaitEnd": true},
        {"$type": "PlayAnimationBehaviour", "_animator": "Marker", "_state": "Slide"},
        {"$type": "PlayAnimationBehaviour", "_animator": "Marker", "_state": "Idle"},
        {"$type": "WaitButonClickBehaviour", "_button": "Press"}]}]}
    ]})");
    auto load = engine.catalogue().LoadScene("scenes/steps", true);
    while (!load->IsDone()) Frames();
    steps = &world().Find("Steps")->GetComponent<game::BehavioursController>()->Steps();
    group = world().Find("Group")->GetComponent<engine::CanvasGroup>();
  }
  ~VisualStepsTest() override { world().Clear(); }

  game::IBehaviour& Step(int i) { return *(*steps)[i]; }

  game::Behaviours* steps = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(VisualStepsTest, AFadeRunsFromItsStartAndAnInterruptJumpsToItsEnd) {
  Step(0).Initialize(nullptr);
  auto run = Step(0).Execute();
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  Frames(9);                                // 0.15 s
  EXPECT_NEAR(group->Alpha(), 0.75, 0.15);  // out-quad, halfway through
  Frames(10);
  EXPECT_TRUE(run.IsDone());
  EXPECT_FLOAT_EQ(group->Alpha(), 1);

  // A pausing fade starts where the alpha is and, interrupted, stays where it got to.
  Step(1).Initialize(nullptr);
  auto paused = Step(1).Execute();
  Frames(6);
  const float reached = group->Alpha();
  Step(1).Interrupt();
  Frames(2);
  EXPECT_TRUE(paused.IsDone());
  EXPECT_GT(reached, 0.2f);
  EXPECT_FLOAT_EQ(group->Alpha(), reached);

  // The plain one, interrupted halfway, ends at its end alpha at once.
  Step(0).Initialize(nullptr);
  auto again = Step(0).Execute();
  Frames(6);
  Step(0).Interrupt();
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  Frames(2);
  EXPECT_TRUE(again.IsDone());
}

TEST_F(VisualStepsTest, AnInterruptedSoundStepPlaysAgainAfterInitialize) {
  game::IBehaviour& sound = Step(2);
  sound.Interrupt();
  EXPECT_TRUE(sound.IsExecuted());
  sound.Initialize(nullptr);
  EXPECT_FALSE(sound.IsExecuted());
}

TEST_F(VisualStepsTest, SettersApplyOnceAndAnInterruptBeforeTheRunApplies) {
  auto& badge = *world().Find("Badge")->GetComponent<engine::Image>();
  auto& caption = *world().Find("Caption")->GetComponent<engine::Label>();
  Step(3).Initialize(nullptr);
  Step(3).Execute();
  EXPECT_EQ(badge.Colour(), glm::vec4(1, 0, 0, 1));
  badge.SetColour(glm::vec4(1));
  Step(3).Execute();  // executed already: nothing until the next Initialize
  EXPECT_EQ(badge.Colour(), glm::vec4(1));

  Step(4).Initialize(nullptr);
  Step(4).Interrupt();
  EXPECT_EQ(caption.Text(), "new");
  EXPECT_TRUE(Step(4).IsExecuted());
}

TEST_F(VisualStepsTest, AClipStepStartsOnTheFirstFrameAndAnInterruptShowsTheLast) {
  engine::Transform& marker = world().Find("Marker")->GetTransform();
  Frames(2);
  Step(5).Initialize(nullptr);
  Frames(10);  // held on the first frame until the run
  EXPECT_FLOAT_EQ(marker.LocalPosition().x, 0);

  auto run = Step(5).Execute();
  Frames(15);  // 0.25 s
  EXPECT_FALSE(run.IsDone());
  EXPECT_NEAR(marker.LocalPosition().x, 5, 0.5);
  Frames(17);
  EXPECT_TRUE(run.IsDone());
  EXPECT_TRUE(Step(5).IsExecuted());
  EXPECT_FLOAT_EQ(marker.LocalPosition().x, 10);

  // Without waiting it ends as the clip starts; interrupted, it jumps to the last frame and holds it.
  Step(6).Initialize(nullptr);
  EXPECT_FLOAT_EQ(marker.LocalPosition().x, 0);
  EXPECT_TRUE(Step(6).Execute().IsDone());
  Frames(6);
  Step(6).Initialize(nullptr);
  Step(6).Interrupt();
  EXPECT_FLOAT_EQ(marker.LocalPosition().x, 10);
  Frames(10);
  EXPECT_FLOAT_EQ(marker.LocalPosition().x, 10);

  // A waiting run that is interrupted ends within a frame.
  Step(5).Initialize(nullptr);
  auto cut = Step(5).Execute();
  Frames(3);
  Step(5).Interrupt();
  Frames();
  EXPECT_TRUE(cut.IsDone());
  EXPECT_FLOAT_EQ(marker.LocalPosition().x, 10);
}

TEST_F(VisualStepsTest, AClipStepOnAStateWithoutAClipFails) {
  EXPECT_THROW(Step(7).Initialize(nullptr), std::runtime_error);
}

TEST_F(VisualStepsTest, AButtonWaitEndsOnAReleaseDuringTheRunOnly) {
  auto& button = *world().Find("Press")->GetComponent<game::Button>();
  game::IBehaviour& wait = Step(8);
  wait.Initialize(nullptr);
  button.OnPointerUp.Raise();  // before the run: not the awaited press
  auto run = wait.Execute();
  Frames(3);
  EXPECT_FALSE(run.IsDone());
  button.OnPointerUp.Raise();
  Frames();
  EXPECT_TRUE(run.IsDone());
  EXPECT_TRUE(wait.IsExecuted());
  EXPECT_TRUE(wait.Execute().IsDone());  // executed: ends at once until the next Initialize

  // Interrupted, it ends as if released, and a later release touches nothing.
  wait.Initialize(nullptr);
  auto again = wait.Execute();
  Frames(2);
  wait.Interrupt();
  Frames();
  EXPECT_TRUE(again.IsDone());
  button.OnPointerUp.Raise();
  EXPECT_TRUE(wait.IsExecuted());
}

}  // namespace
