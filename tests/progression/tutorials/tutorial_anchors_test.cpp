/*
 * Loads small JSON scenes whose objects carry tutorial anchors and checks how anchors and manager
 * drive each other. The fixture starts the managers, registers them in a container and gives that
 * container to the world, so anchors are injected when a scene loads. Completing a step moves the
 * sequence on, which switches off the behaviours of the old step and applies those of the next.
 * The tests reach this through a direct call, a delay, a dialogue, pointer events and a condition.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/label.h"
#include "engine/content/catalogue.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "framework/database/database_config.h"
#include "framework/database/database_manager.h"
#include "framework/input/input_manager.h"
#include "progression/tutorials/tutorial_config.h"
#include "progression/tutorials/tutorial_manager.h"
#include "progression/tutorials/tutorial_step_anchors.h"
#include "support/engine_test.h"
#include "ui/narrative/narrative_config.h"
#include "ui/narrative/narrative_manager.h"

namespace {

/// A scene of anchors for the steps "one", "two", "three" of one sequence, injected by a container that holds the
/// tutorial, narrative and input managers.
class TutorialAnchorsTest : public EngineTest {
 protected:
  // The sequence is in the configuration before the manager is initialized, and the managers are
  // registered before the container is built. The world gets its injector last, before a test
  // loads a scene.
  TutorialAnchorsTest() {
    ConstructDatabase(database, 0.5);
    config.AddSequence(sequence);
    tutorials.Construct(config, database);
    tutorials.Initialize();
    narrative.Construct(dialogues, container);
    container.RegisterInstance(&tutorials);
    container.RegisterInstance(&narrative);
    container.RegisterInstance(&input);
    container.Build();
    world().injector = &container;
  }
  // The body of a destructor runs before the members are destroyed, so the anchors go while the
  // managers they use still exist.
  ~TutorialAnchorsTest() override { world().Clear(); }

  // Takes the comma-separated objects of a scene and runs at most ten frames until it is loaded. A
  // failed ASSERT leaves only this helper, so the test itself would go on.
  void Load(const std::string& objects) {
    folder.WriteContent("scenes/anchors", R"({"objects": [)" + objects + "]}");
    auto load = engine.catalogue().LoadScene("scenes/anchors", true);
    for (int i = 0; i < 10 && !load->IsDone(); ++i) Frames();
    ASSERT_TRUE(load->IsDone());
  }
  // The result of Find is dereferenced unchecked, so the name must exist in the loaded scene.
  engine::SceneObject& Object(const std::string& name) { return *world().Find(name); }
  bool Due(const std::string& step) { return tutorials.GetActiveTutorialSequenceByStep(step) != nullptr; }

  game::DatabaseManager database;
  game::TutorialSequence sequence{"Steps", {"one", "two", "three"}};
  game::TutorialConfig config;
  game::TutorialManager tutorials;
  game::NarrativeGlobalConfig dialogues;
  game::NarrativeManager narrative;
  game::InputManager input;
  // Declared last and so destroyed first, before the managers it holds pointers to.
  engine::Container container;
};

TEST_F(TutorialAnchorsTest, BehavioursFollowTheStepsAndAnchorsCompleteThemInTurn) {
  game::testing::ErrorLog errors;
  Load(R"(
    {"name": "Lamp", "active": false},
    {"name": "Fence"},
    {"name": "Guide", "components": [{"$type": "NavMeshAgent", "_speed": 3.5}]},
    {"name": "Caption", "components": [{"$type": "Rect"}, {"$type": "Label", "_text": "before"}]},
    {"name": "One", "components": [{"$type": "TutorialStepAnchor", "_id": "one", "_tutorialStepBehaviors": [
      {"$type": "TutorialStepEnableObjects", "_objects": ["Lamp"], "_autoDeactive": true},
      {"$type": "TutorialStepSetText", "_textLabel": "Caption", "_text": "Aim!"}]}]},
    {"name": "Two", "components": [{"$type": "TutorialStepAutoAnchor", "_id": "two", "_delay": 2,
      "_tutorialStepBehaviors": [{"$type": "TutorialStepDisableObjects", "_objects": ["Fence"], "_autoDeactive": true},
        {"$type": "TutorialStepSetText", "_textLabel": "Caption", "_text": "Wait", "_autoReset": true},
        {"$type": "TutorialStepSetNavigationSpeed", "_navigationAgent": "Guide", "_speed": 1.5}]}]},
    {"name": "Three", "components": [{"$type": "TutorialStepDialogueAnchor", "_id": "three", "_dialogueId": "none"}]}
  )");
  auto& caption = *Object("Caption").GetComponent<engine::Label>();
  // The lamp was loaded inactive; "one" is due from the start, so its anchor has already switched
  // it on.
  EXPECT_TRUE(Object("Lamp").IsActiveSelf());
  EXPECT_EQ(caption.Text(), "Aim!");
  auto& guide = *Object("Guide").GetComponent<engine::NavMeshAgent>();
  // "two" is not due yet, so its speed of 1.5 has not been applied.
  EXPECT_FLOAT_EQ(guide.Speed(), 3.5f);

  // The change from "one" to "two" happens inside this call: the checks below run without a frame
  // in between.
  Object("One").GetComponent<game::TutorialStepAnchor>()->Complete();
  EXPECT_FLOAT_EQ(guide.Speed(), 1.5f);
  EXPECT_FALSE(Object("Lamp").IsActiveSelf());  // switched back off
  EXPECT_FALSE(Object("Fence").IsActiveSelf());
  // The text of "one" has no _autoReset, so "Aim!" was still there when "Wait" replaced it, and
  // that is the text restored later.
  EXPECT_EQ(caption.Text(), "Wait");
  Frames(60);  // 1 s of the 2 s
  EXPECT_TRUE(Due("two"));
  // 130 frames in all, about 2.2 s, which is past the delay of 2 s.
  Frames(70);
  // "two" completed by itself: its text went back to the one it replaced; "three" played a dialogue that does not
  // exist, which still ends the step, and with it the sequence.
  EXPECT_TRUE(Object("Fence").IsActiveSelf());
  EXPECT_EQ(caption.Text(), "Aim!");
  EXPECT_TRUE(tutorials.IsTutorialSequenceCompleted("Steps"));
  EXPECT_EQ(errors.lines, (std::vector<std::string>{"could not find dialog none"}));
}

TEST_F(TutorialAnchorsTest, OneTouchCompletesConsecutiveTapSteps) {
  Load(R"(
    {"name": "Two", "components": [{"$type": "TutorialStepTapAnchor", "_id": "two"}]},
    {"name": "Three", "components": [{"$type": "TutorialStepTapAnchor", "_id": "three"}]},
    {"name": "One", "components": [{"$type": "TutorialStepTapAnchor", "_id": "one"}]}
  )");
  // Subscribed in scene order, "two" hears the touch before "one" has made it due.
  input.OnPointerDown.Raise(game::InputData());
  EXPECT_TRUE(Due("two"));
  // Now "two" completes first and makes "three" due, and "three", next in scene order, hears the
  // same touch and completes as well.
  input.OnPointerDown.Raise(game::InputData());
  EXPECT_TRUE(tutorials.IsTutorialSequenceCompleted("Steps"));
}

TEST_F(TutorialAnchorsTest, AConditionAnchorWaitsWhileTheNegatedChildHolds) {
  Load(R"(
    {"name": "One", "components": [{"$type": "TutorialStepConditionAnchor", "_id": "one",
      "_condition": {"$type": "NotCondition", "_condition": {"$type": "VoidCondition"}}}]}
  )");
  // The negation of what always holds never holds: the step waits, however often the anchor is enabled.
  engine::SceneObject& one = Object("One");
  // Enabling the object again gives the anchor another chance to test its condition.
  one.SetActive(false);
  one.SetActive(true);
  Frames();
  EXPECT_TRUE(Due("one"));
}

}  // namespace
