/*
 * Checks how the manager moves sequences through their steps, tells anchors and listeners about
 * it, and saves finished sequences. Completing a due step makes the following one due and
 * activates its anchors; completing the last step finishes the sequence. The fixture keeps the
 * sequences, configuration and database while Start replaces the manager, so a test can play
 * through several launches. Both kinds of event go into one list, which makes their relative order
 * testable.
 */
#include "progression/tutorials/tutorial_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/database/database_config.h"
#include "framework/database/database_manager.h"
#include "progression/tutorials/tutorial_config.h"
#include "progression/tutorials/tutorial_step_anchor.h"
#include "progression/tutorials/tutorial_step_anchors.h"
#include "support/engine_test.h"

namespace {

using game::TutorialManager;
using game::TutorialStepAnchor;
using Strings = std::vector<std::string>;

/// "GameplayTutorial" (a, b, c) and "Shop" (s, c), over a fresh save folder; events are recorded in order.
class TutorialTest : public EngineTest {
 protected:
  TutorialTest() {
    ConstructDatabase(database, 0.5);
    config.AddSequence(gameplay);
    config.AddSequence(shop);
    Start();
  }
  // The anchors go before the manager they registered with.
  ~TutorialTest() override { world().Clear(); }
  /// A new manager over the same save, as at the next start of the game.
  void Start() {
    // The previous manager is destroyed here, so state that has to survive a restart must come
    // from the save.
    manager = std::make_unique<TutorialManager>();
    manager->Construct(config, database);
    // Subscribed before Initialize, so an event raised during start-up would be recorded too.
    manager->OnStepCompleted.Subscribe(Recorder("step "));
    manager->OnSequenceCompleted.Subscribe(Recorder("sequence "));
    manager->Initialize();
  }
  engine::Delegate<void(std::string)> Recorder(std::string prefix) {
    return engine::Delegate<void(std::string)>::FromFunction(
        [this, prefix](std::string id) { seen.push_back(prefix + id); });
  }
  TutorialStepAnchor& Anchor(const std::string& id) {
    // Each call creates its own object, so two calls with the same id give two anchors for one
    // step.
    auto& anchor = world().CreateObject("Anchor " + id).AddComponent<TutorialStepAnchor>();
    anchor.SetId(id);
    anchor.Construct(*manager, resolver);
    Frames();  // an anchor registers in the frame after its injection
    return anchor;
  }
  /// An anchor that completes its step from inside Activate.
  game::TutorialStepAutoAnchor& AutoAnchor(const std::string& id) {
    // No frame is run here, unlike in Anchor: the test decides when this anchor registers.
    auto& anchor = world().CreateObject("Auto " + id).AddComponent<game::TutorialStepAutoAnchor>();
    anchor.SetId(id);
    anchor.Construct(*manager, resolver);
    return anchor;
  }

  engine::Container resolver;
  game::DatabaseManager database;
  // The manager returns pointers to these very objects, which lets the tests compare addresses.
  // "c" belongs to both sequences on purpose, for the shared step test.
  game::TutorialSequence gameplay{"GameplayTutorial", {"a", "b", "c"}};
  game::TutorialSequence shop{"Shop", {"s", "c"}};
  game::TutorialConfig config;
  // Declared after the database and the configuration, so it is destroyed before them.
  std::unique_ptr<TutorialManager> manager;
  Strings seen;
};

TEST_F(TutorialTest, FirstRunQueuesEverySequenceAtItsFirstStep) {
  EXPECT_FALSE(manager->IsTutorialSequenceCompleted("GameplayTutorial"));
  EXPECT_EQ(manager->GetActiveTutorialSequenceByStep("a"), &gameplay);
  EXPECT_EQ(manager->GetActiveTutorialSequenceByStep("s"), &shop);
  // "b" belongs to a sequence, but only the step a sequence currently waits for finds it.
  EXPECT_EQ(manager->GetActiveTutorialSequenceByStep("b"), nullptr);
}

TEST_F(TutorialTest, AnUnreadableSaveCountsAsAFirstRun) {
  // Text that is no JSON, JSON without an object, and an object of an unknown type.
  for (const char* text : {"not json", "null", R"({"$type": "nope"})"}) {
    // Opening the file truncates it, which also removes the sequence saved by the previous pass.
    // The temporary stream closes at the end of the statement, so the text is on disk before Start
    // reads it.
    std::ofstream(dataDir / "Tutorials.database") << text;
    Start();
    EXPECT_EQ(manager->GetActiveTutorialSequenceByStep("a"), &gameplay) << text;
    for (const char* step : {"a", "b", "c"}) manager->CompleteTutorialStep(step);
    EXPECT_TRUE(manager->IsTutorialSequenceCompleted("GameplayTutorial")) << text;
    Step(2);
    EXPECT_EQ(engine::Json::parse(File("Tutorials.database").value())["$values"][0], "GameplayTutorial") << text;
  }
}

TEST_F(TutorialTest, OnlyTheDueStepCompletes) {
  manager->CompleteTutorialStep("c");  // not due
  manager->CompleteTutorialStep("a");
  manager->CompleteTutorialStep("a");  // no longer due
  // Of the three calls only one raised an event; the other two were ignored without an error.
  EXPECT_EQ(seen, (Strings{"step a"}));
  EXPECT_EQ(manager->GetActiveTutorialSequenceByStep("b"), &gameplay);
}

TEST_F(TutorialTest, FinishingASequenceSavesItAndTheNextStartSkipsIt) {
  for (const char* step : {"a", "b", "c"}) manager->CompleteTutorialStep(step);
  // The event of the last step comes before the one of its sequence.
  EXPECT_EQ(seen, (Strings{"step a", "step b", "step c", "sequence GameplayTutorial"}));
  EXPECT_TRUE(manager->IsTutorialSequenceCompleted("GameplayTutorial"));
  Step(2);
  const auto saved = engine::Json::parse(File("Tutorials.database").value());
  EXPECT_EQ(saved["$values"], engine::Json::parse(R"(["GameplayTutorial"])"));
  EXPECT_TRUE(saved.contains("$type"));

  Start();
  EXPECT_TRUE(manager->IsTutorialSequenceCompleted("GameplayTutorial"));
  // A finished sequence is not queued again, while "Shop" still begins at "s".
  EXPECT_EQ(manager->GetActiveTutorialSequence("GameplayTutorial"), nullptr);
  EXPECT_EQ(manager->GetActiveTutorialSequenceByStep("s"), &shop);
}

TEST_F(TutorialTest, StepCompletionQueries) {
  manager->CompleteTutorialStep("a");
  EXPECT_TRUE(manager->IsTutorialStepCompleted("GameplayTutorial", "a"));
  EXPECT_FALSE(manager->IsTutorialStepCompleted("GameplayTutorial", "b"));  // due
  EXPECT_FALSE(manager->IsTutorialStepCompleted("GameplayTutorial", "c"));
  // An unknown sequence is an error, not simply an uncompleted step.
  EXPECT_THROW(manager->IsTutorialStepCompleted("Missing", "a"), std::invalid_argument);
  for (const char* step : {"b", "c"}) manager->CompleteTutorialStep(step);
  // Once the sequence is finished, even an id it does not contain counts as completed.
  EXPECT_TRUE(manager->IsTutorialStepCompleted("GameplayTutorial", "anything"));
}

TEST_F(TutorialTest, AnchorsFollowTheirSteps) {
  TutorialStepAnchor& a = Anchor("a");
  TutorialStepAnchor& b = Anchor("b");
  EXPECT_TRUE(a.IsStepActive());
  EXPECT_FALSE(b.IsStepActive());
  // Completing through the anchor goes by way of the manager, which switches "a" off and "b" on
  // within the call.
  a.Complete();
  EXPECT_FALSE(a.IsStepActive());
  EXPECT_TRUE(b.IsStepActive());
  b.GetSceneObject().SetActive(false);  // unregistered, not deactivated
  EXPECT_TRUE(b.IsStepActive());
}

TEST_F(TutorialTest, ASharedStepIdAdvancesTheFirstSequenceAndDeactivatesEveryAnchor) {
  for (const char* step : {"a", "b"}) manager->CompleteTutorialStep(step);
  manager->CompleteTutorialStep("s");  // both now wait for "c"
  TutorialStepAnchor& c1 = Anchor("c");
  TutorialStepAnchor& c2 = Anchor("c");
  seen.clear();
  manager->CompleteTutorialStep("c");
  // One call advances only "GameplayTutorial", the first one added. "Shop" goes on waiting for
  // "c", although both anchors of that step are switched off.
  EXPECT_EQ(seen, (Strings{"step c", "sequence GameplayTutorial"}));
  EXPECT_FALSE(c1.IsStepActive() || c2.IsStepActive());
  EXPECT_FALSE(manager->IsTutorialSequenceCompleted("Shop"));
}

TEST_F(TutorialTest, AnAnchorThatCompletesInsideActivateEndsThePass) {
  TutorialStepAnchor& a = Anchor("a");
  TutorialStepAnchor& earlierB = Anchor("b");  // activated before the auto anchor, switched off by its completion
  game::TutorialStepAutoAnchor& autoB = AutoAnchor("b");
  // Registers the auto anchor before laterB exists, which places it between the two plain anchors.
  Frames();
  TutorialStepAnchor& laterB = Anchor("b");
  // Activating the anchors of "b" reaches autoB, which completes "b" at once and makes "c" due.
  // The outer pass must then stop, or laterB would be activated for a step that is already over.
  a.Complete();
  // The event of "a" is raised after the activation of the next step, hence the reversed order.
  EXPECT_EQ(seen, (Strings{"step b", "step a"}));  // "b" completed inside the activation that "a" started
  EXPECT_FALSE(earlierB.IsStepActive());
  EXPECT_FALSE(autoB.IsStepActive());
  EXPECT_FALSE(laterB.IsStepActive());
  EXPECT_EQ(manager->GetActiveTutorialSequenceByStep("c"), &gameplay);
}

TEST_F(TutorialTest, ALastStepCompletedInsideActivateLeavesNoSiblingActive) {
  manager->CompleteTutorialStep("a");
  game::TutorialStepAutoAnchor& first = AutoAnchor("c");
  // The frame run inside Anchor also lets the auto anchor register.
  TutorialStepAnchor& second = Anchor("c");
  seen.clear();
  manager->CompleteTutorialStep("b");
  // The finished sequence stays parked on its last step, which is still due: only the completion count tells.
  EXPECT_EQ(seen, (Strings{"step c", "sequence GameplayTutorial", "step b"}));
  EXPECT_FALSE(first.IsStepActive());
  EXPECT_FALSE(second.IsStepActive());
}

TEST_F(TutorialTest, AnAnchorRegistersOnlyOnceEnabledAndInjected) {
  auto& anchor = world().CreateObject("Late").AddComponent<TutorialStepAnchor>();
  anchor.SetId("a");
  // The id is set and frames pass, but without Construct the anchor has no manager to register
  // with.
  Frames(2);
  EXPECT_FALSE(anchor.IsStepActive());
  anchor.Construct(*manager, resolver);
  Frames();
  EXPECT_TRUE(anchor.IsStepActive());
}

TEST_F(TutorialTest, RepeatableSequenceRestartsWithoutASecondSave) {
  game::TutorialSequence daily{"Daily", {"d"}, true};
  config.AddSequence(daily);
  // The manager from the fixture's constructor started without "Daily", so a new one is needed.
  Start();
  seen.clear();
  manager->CompleteTutorialStep("d");
  manager->CompleteTutorialStep("d");
  // The second "d" completes because the sequence went back to its first step, but "sequence
  // Daily" is raised only the first time.
  EXPECT_EQ(seen, (Strings{"step d", "sequence Daily", "step d"}));
  EXPECT_EQ(manager->GetActiveTutorialSequenceByStep("d"), &daily);
}

}  // namespace
