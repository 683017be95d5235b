/*
 * Drives tutorial conditions against a real TutorialManager and records what they announce. Make
 * reads a condition from JSON, hands it the manager and logs its two events into `seen`. The tests
 * then complete steps on the manager and compare the log, so the order of completed steps decides
 * which sequence a shared step id advances.
 */
#include "progression/conditions/tutorial_conditions.h"

#include <gtest/gtest.h>

#include "framework/database/database_config.h"
#include "framework/database/database_manager.h"
#include "progression/tutorials/tutorial_config.h"
#include "progression/tutorials/tutorial_manager.h"
#include "support/engine_test.h"

namespace {

/// Two sequences sharing the step id "c"; the conditions are read as content and injected by hand.
class TutorialConditionsTest : public EngineTest {
 protected:
  TutorialConditionsTest() {
    ConstructDatabase(database, 0.5);
    config.AddSequence(gameplay);
    config.AddSequence(shop);
    manager.Construct(config, database);
    manager.Initialize();
  }
  // Subscribing comes before Initialize, so an event raised during initialization would land in
  // `seen` as well.
  std::shared_ptr<game::Condition> Make(const std::string& json) {
    engine::ReadContext ctx(engine::ReadContext::Mode::Content, "test");
    std::shared_ptr<game::Condition> made;
    engine::ReadValue(engine::Json::parse(json), made, ctx);
    // The reference cast throws std::bad_cast if the JSON names a type that is not a tutorial
    // progress condition.
    dynamic_cast<game::TutorialProgressCondition&>(*made).Construct(manager);
    made->OnChanged.Subscribe(engine::Delegate<void()>::FromFunction([this] { seen.push_back("changed"); }));
    made->OnSatisfied.Subscribe(engine::Delegate<void(game::Condition*)>::FromFunction(
        [this](game::Condition*) { seen.push_back("satisfied"); }));
    made->Initialize();
    return made;
  }

  game::DatabaseManager database;
  game::TutorialSequence gameplay{"GameplayTutorial", {"a", "c"}};
  game::TutorialSequence shop{"Shop", {"c"}};
  game::TutorialConfig config;
  game::TutorialManager manager;
  std::vector<std::string> seen;
};

TEST_F(TutorialConditionsTest, AStepLeafSatisfiesOnceForItsOwnSequence) {
  auto step = Make(R"({"$type": "TutorialStepCompletedCondition", "_sequenceId": "GameplayTutorial",
                       "_stepId": "c"})");
  manager.CompleteTutorialStep("c");  // the shop's "c": gameplay is still at "a"
  EXPECT_TRUE(seen.empty());
  manager.CompleteTutorialStep("a");
  // This second "c" reaches gameplay, now past "a"; both events are expected exactly once, and the
  // leaf is inactive afterwards.
  manager.CompleteTutorialStep("c");
  EXPECT_EQ(seen, (std::vector<std::string>{"changed", "satisfied"}));
  EXPECT_FALSE(step->IsActive());

  // Restored from its saved form, it keeps its ids.
  auto copy = step->CopyInstance();
  // The copy only gets the manager and is never initialized, so its answer comes from progress
  // already made.
  dynamic_cast<game::TutorialProgressCondition&>(*copy).Construct(manager);
  EXPECT_TRUE(copy->IsSatisfying());
}

TEST_F(TutorialConditionsTest, ASequenceLeafWatchesItsSequenceOnly) {
  auto sequence = Make(R"({"$type": "TutorialSequenceCompletedCondition", "_sequenceId": "GameplayTutorial"})");
  manager.CompleteTutorialStep("c");  // the gameplay is at "a", so this passes the shop
  EXPECT_TRUE(seen.empty());
  manager.CompleteTutorialStep("a");
  manager.CompleteTutorialStep("c");
  EXPECT_EQ(seen, (std::vector<std::string>{"changed", "satisfied"}));
  EXPECT_TRUE(sequence->WasSatisfied());
}

TEST_F(TutorialConditionsTest, AnUnknownStepNeverSatisfiesAndDoesNotThrow) {
  auto step = Make(R"({"$type": "TutorialStepCompletedCondition", "_sequenceId": "Gone", "_stepId": "x"})");
  // Make has already run Construct and Initialize with the unknown ids, so an exception there
  // would fail the test too.
  EXPECT_FALSE(step->IsSatisfying());
}

}  // namespace
