/*
 * Checks the order of calls in the state machine and how conditions combine. Probe states write
 * each call into a shared log, so the order across several states can be compared as one list.
 * Counting conditions show which children a composite really asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "units/ai/state_conditions.h"
#include "units/ai/state_machine.h"

namespace game::ai {
namespace {

/// Records what the machine did to it; completes when told.
class ProbeState final : public BaseState {
 public:
  // The log is held by pointer and must outlive the state.
  explicit ProbeState(std::vector<std::string>& log, std::string name) : _log(&log), _name(std::move(name)) {}
  void Enter(IStateMachine& m) override {
    BaseState::Enter(m);
    _log->push_back("enter " + _name);
  }
  void Update() override { _log->push_back("update " + _name); }
  void Exit() override { _log->push_back("exit " + _name); }
  void Complete() { SetStage(StateStage::Completed); }

 private:
  std::vector<std::string>* _log;
  std::string _name;
};

/// Counts its checks and answers a fixed value.
class CountingCondition final : public IStateCondition {
 public:
  explicit CountingCondition(bool value) : _value(value) {}
  bool Check() override {
    ++checks;
    return _value;
  }
  int checks = 0;

 private:
  bool _value;
};

// The transition gets the plain addresses of both states. The tests declare their states before
// the machine, so they are destroyed after it.
std::shared_ptr<ITransition> Edge(IState& from, IState& to, std::shared_ptr<IStateCondition> c) {
  return std::make_shared<BaseTransition>(&from, &to, std::move(c));
}

TEST(StateMachineTest, FirstTrueTransitionWinsAfterTheStatesUpdate) {
  std::vector<std::string> log;
  ProbeState a(log, "a"), b(log, "b"), c(log, "c");
  StateMachine m;
  // Updating without an active state is allowed and leaves the machine reporting "None".
  m.LogicUpdate();
  EXPECT_EQ(m.ActiveStateName(), "None");
  EXPECT_EQ(m.ActiveStateStage(), "None");

  m.AddTransition(Edge(a, b, std::make_shared<TrueCondition>()));
  // Both conditions are true, so only the order of adding decides for b.
  m.AddTransition(Edge(a, c, std::make_shared<TrueCondition>()));
  m.ChangeState(&a);
  m.LogicUpdate();
  EXPECT_EQ(m.ActiveState(), &b);
  // One update covers the whole change: a is updated before its transitions are tried, and b is
  // entered but not updated until the next call.
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "update a", "exit a", "enter b"}));
  m.LogicUpdate();  // b has no transitions: it only updates
  EXPECT_EQ(m.ActiveState(), &b);
  EXPECT_EQ(m.ActiveStateStage(), "Running");
}

TEST(StateMachineTest, ResetExitsWithoutTheEventAndDropsTransitions) {
  std::vector<std::string> log;
  ProbeState a(log, "a"), b(log, "b");
  StateMachine m;
  int exits = 0;
  struct Counter {
    int* n;
    void On(IState*) { ++*n; }
  } counter{&exits};
  m.OnStateExit.Subscribe(&counter, &Counter::On);
  m.AddTransition(Edge(a, b, std::make_shared<StateComplatedCondition>(a)));
  m.ChangeState(&a);
  m.Reset();
  EXPECT_EQ(m.ActiveState(), nullptr);
  // The log shows that the state's own Exit ran, while subscribers to the exit event heard
  // nothing.
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(log.back(), "exit a");
  a.Complete();
  m.ChangeState(&a);
  m.LogicUpdate();
  EXPECT_EQ(m.ActiveState(), &a);  // the transition went with the reset
}

TEST(StateConditionsTest, CompositesStopAtTheDecidingChild) {
  auto t = std::make_shared<CountingCondition>(true);
  auto f = std::make_shared<CountingCondition>(false);
  auto later = std::make_shared<CountingCondition>(true);
  // The false second child settles the "and", as the true second child settles the "or" below, so
  // the third is asked in neither.
  EXPECT_FALSE(AndCondition({t, f, later}).Check());
  EXPECT_EQ(later->checks, 0);
  EXPECT_TRUE(OrCondition({f, t, later}).Check());
  EXPECT_EQ(later->checks, 0);
  // Without children nothing can fail an "and" and nothing can satisfy an "or", hence true and
  // false.
  EXPECT_TRUE(AndCondition().Check());
  EXPECT_FALSE(OrCondition().Check());
  EXPECT_FALSE(NotCondition(t).Check());
}

}  // namespace
}  // namespace game::ai
