/*
 * Puts a match controller through its four step lists: start, base, win and lose. The start list
 * runs once, then the base list repeats while the gameplay flag is set, until a won or lost event
 * clears the flag and runs the matching list. Tests fill the lists with steps that write to a
 * shared log, activate the controller, let frames pass, fire events and compare the log. The lists
 * must be filled before Activate, and the object is switched off before the fixture's container
 * and events are gone.
 */
#include "match/flow/gameplay_behaviours_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "framework/events/events_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Log = std::vector<std::string>;

/// A step that writes what is done to it into a shared log; it may wait some frames and may fail.
class RecordingStep final : public IGameplayBehaviour {
  DESCRIBED(RecordingStep);

 public:
  // Leaves the log pointer null, so a step made this way must not be run, initialized or released.
  RecordingStep() = default;
  RecordingStep(Log* log, std::string name, bool result = true, int frames = 0)
      : _log(log), _name(std::move(name)), _result(result), _frames(frames) {}

  engine::Async<bool> Execute(engine::CancelSource*) override {
    // Written before the first wait, so the log records starts and not ends.
    _log->push_back("run " + _name);
    // With 0 frames the step finishes without giving up control.
    for (int i = 0; i < _frames; ++i) co_await engine::NextFrame();
    co_return _result;
  }
  void Initialize() override { _log->push_back("init " + _name); }
  void Release() override { _log->push_back("release " + _name); }

 private:
  Log* _log = nullptr;
  std::string _name;
  bool _result = true;
  int _frames = 0;
};

class GameplayBehavioursControllerTest : public EngineTest {
 protected:
  // The world outlives the fixture's members; the controller lets go of them first.
  ~GameplayBehavioursControllerTest() override {
    if (object) object->SetActive(false);
  }
  /// A controller on an inactive object, filled by the test, then constructed and activated.
  GameplayBehavioursController& Make() {
    object = &world().CreateObject("Match");
    object->SetActive(false);
    return object->AddComponent<GameplayBehavioursController>();
  }
  void Activate(GameplayBehavioursController& controller) {
    controller.Construct(container, events);
    object->SetActive(true);
  }
  std::shared_ptr<RecordingStep> Step(std::string name, bool result = true, int frames = 0) {
    return std::make_shared<RecordingStep>(&log, std::move(name), result, frames);
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

  engine::Container container;
  EventsManager events;
  engine::SceneObject* object = nullptr;
  Log log;
};

TEST_F(GameplayBehavioursControllerTest, EmptyListsRunTheMatchAndAnOutcomeRunsItsList) {
  auto& controller = Make();
  controller.WinSteps().push_back(Step("win"));
  controller.LoseSteps().push_back(Step("lose"));
  Activate(controller);
  EXPECT_FALSE(GameplayBehavioursController::GameplayActive());
  Frames(1);  // the start-up runs when the component starts
  EXPECT_TRUE(GameplayBehavioursController::GameplayActive());
  Frames(3);
  EXPECT_TRUE(GameplayBehavioursController::GameplayActive());
  // Fire handles the outcome before it returns: the flag is down and a win step that does not wait
  // has run.
  events.Fire(GameWonEvent{});
  EXPECT_FALSE(GameplayBehavioursController::GameplayActive());
  EXPECT_EQ(log, (Log{"init win", "init lose", "run win"}));
}

TEST_F(GameplayBehavioursControllerTest, FailedStartStepSkipsTheRestButTheMatchStillRuns) {
  auto& controller = Make();
  controller.StartSteps() = {Step("a"), Step("b", false), Step("c")};
  Activate(controller);
  Frames(1);
  EXPECT_EQ(Count("run a"), 1);
  EXPECT_EQ(Count("run b"), 1);
  EXPECT_EQ(Count("run c"), 0);
  EXPECT_TRUE(GameplayBehavioursController::GameplayActive());
}

TEST_F(GameplayBehavioursControllerTest, BaseListCyclesUntilTheOutcome) {
  auto& controller = Make();
  // Each step waits one frame, so five frames give at least four starts, in turn.
  controller.BaseSteps() = {Step("0", true, 1), Step("1", true, 1)};
  Activate(controller);
  Frames(5);
  Log runs;
  for (auto& line : log)
    if (line.starts_with("run")) runs.push_back(line);
  ASSERT_GE(runs.size(), 4u);
  for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], i % 2 ? "run 1" : "run 0");
  events.Fire(GameLostEvent{});
  const size_t atOutcome = log.size();
  Frames(5);
  EXPECT_EQ(log.size(), atOutcome);  // the step that was running finishes; no other starts
}

TEST_F(GameplayBehavioursControllerTest, BaseStepsThatNeverWaitStillLetFramesPass) {
  auto& controller = Make();
  controller.BaseSteps() = {Step("instant")};
  Activate(controller);
  Frames(4);
  // About one pass a frame over four frames. A cycle that did not yield would keep Frames from
  // returning.
  EXPECT_GE(Count("run instant"), 3);
  EXPECT_LE(Count("run instant"), 5);
}

TEST_F(GameplayBehavioursControllerTest, OutcomeDuringTheStartListIsDropped) {
  auto& controller = Make();
  // Still running when the first win is fired after one frame, and done after the four frames that
  // follow.
  controller.StartSteps() = {Step("setup", true, 3)};
  controller.WinSteps() = {Step("win")};
  Activate(controller);
  Frames(1);
  events.Fire(GameWonEvent{});
  Frames(4);
  // The early win is lost, not kept for later; only the one fired during the match counts.
  EXPECT_EQ(Count("run win"), 0);
  EXPECT_TRUE(GameplayBehavioursController::GameplayActive());
  events.Fire(GameWonEvent{});
  EXPECT_EQ(Count("run win"), 1);
}

TEST_F(GameplayBehavioursControllerTest, OnlyTheFirstOutcomeCounts) {
  auto& controller = Make();
  controller.WinSteps() = {Step("win")};
  controller.LoseSteps() = {Step("lose")};
  Activate(controller);
  Frames(1);
  events.Fire(GameWonEvent{});
  events.Fire(GameLostEvent{});
  Frames(1);
  EXPECT_EQ(Count("run win"), 1);
  EXPECT_EQ(Count("run lose"), 0);
  EXPECT_EQ(events.Count<GameWonEvent>(), 0u);
  EXPECT_EQ(events.Count<GameLostEvent>(), 0u);
}

TEST_F(GameplayBehavioursControllerTest, DisablingReleasesEveryStepOfEveryList) {
  auto& controller = Make();
  controller.StartSteps() = {Step("s")};
  controller.BaseSteps() = {Step("b", true, 1)};
  controller.WinSteps() = {Step("w")};
  controller.LoseSteps() = {Step("l")};
  Activate(controller);
  Frames(2);
  events.Fire(GameWonEvent{});
  object->SetActive(false);
  // The last four entries follow the order start, base, win, lose, whichever lists had run.
  const Log tail(log.end() - 4, log.end());
  EXPECT_EQ(tail, (Log{"release s", "release b", "release w", "release l"}));
  Frames(2);  // the base step that was running ends
}

TEST_F(GameplayBehavioursControllerTest, LeavingARunningMatchClearsTheFlag) {
  auto& controller = Make();
  Activate(controller);
  Frames(1);
  ASSERT_TRUE(GameplayBehavioursController::GameplayActive());
  object->SetActive(false);
  EXPECT_FALSE(GameplayBehavioursController::GameplayActive());
  events.Fire(GameWonEvent{});  // no longer subscribed
}

TEST_F(GameplayBehavioursControllerTest, LeavingStopsEveryListForGood) {
  struct Case {
    const char* name;
    int framesBeforeLeaving;
    bool outcome;  // a win fired before leaving, so the win list is under way
  } cases[] = {
      {"during the start list", 1, false}, {"during the base cycle", 5, false}, {"during the win list", 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the fixture: the log is emptied, and Make replaces the object pointer while
    // the earlier object stays inactive.
    log.clear();
    auto& controller = Make();
    // The start list takes about 2 + 1 = 3 frames, so leaving after one frame cuts into it and
    // leaving after five falls in the base cycle. The win list's first step waits two frames, so
    // leaving right after the event catches it unfinished.
    controller.StartSteps() = {Step("s0", true, 2), Step("s1", true, 1)};
    controller.BaseSteps() = {Step("b", true, 1)};
    controller.WinSteps() = {Step("w0", true, 2), Step("w1")};
    Activate(controller);
    Frames(c.framesBeforeLeaving);
    if (c.outcome) events.Fire(GameWonEvent{});
    object->SetActive(false);
    const Log before = log;
    // Enough frames for a running step to end and for the next one to show up if it started.
    Frames(10);
    EXPECT_FALSE(GameplayBehavioursController::GameplayActive());
    EXPECT_EQ(log, before);  // the running step ends; none starts
  }
}

}  // namespace
}  // namespace game

// The class sits in an unnamed namespace, whose names can be reached through the enclosing game.
DESCRIBE(game::RecordingStep, game::IGameplayBehaviour);
