/*
 * Copies task lists from their templates and drives each task from injection to completion. A
 * copied task holds idle conditions until Construct has supplied the resolver and Initialize has
 * started them; from then on the goal's own events are passed on with the task attached. The list
 * side copies whole lists with their reward ladder and finds the ladder's top threshold.
 */
#include "progression/tasks/tasks_config.h"

#include <algorithm>
#include <stdexcept>

namespace game {

// A missing complete condition throws here, before CopyInstance would be called on null, and the
// exception also ends a TasksConfig::CopyOf that has reached this task. A missing appearance
// condition is allowed and stays null.
std::shared_ptr<Task> Task::CopyOf(const Task& origin) {
  if (!origin._completeCondition) throw std::logic_error("task \"" + origin._taskText + "\" has no complete condition");
  auto copy = std::make_shared<Task>();
  copy->_taskText = origin._taskText;
  copy->_isGuaranteed = origin._isGuaranteed;
  copy->_isDependentOnPrevious = origin._isDependentOnPrevious;
  copy->_isClaimed = origin._isClaimed;
  copy->_reward = origin._reward;
  copy->_goToBehaviour = origin._goToBehaviour;
  copy->_appearanceCondition = origin._appearanceCondition ? origin._appearanceCondition->CopyInstance() : nullptr;
  copy->_completeCondition = origin._completeCondition->CopyInstance();
  return copy;
}

void Task::Construct(engine::Resolver& objectResolver) {
  _objectResolver = &objectResolver;
  _isConstructed = true;
}

void Task::Initialize() { StartWhenConstructed(); }

engine::Async<> Task::StartWhenConstructed() {
  if (!_isConstructed) co_await engine::WaitUntil([this] { return _isConstructed; });
  if (!_completeCondition) throw std::logic_error("task \"" + _taskText + "\" has no complete condition");
  // The step gets its injection here and RunGoTo only initializes it again, so a step adopted
  // through TakeGoToFrom has to be in place before the task starts.
  if (_goToBehaviour) {
    _objectResolver->Inject(*_goToBehaviour);
    _goToBehaviour->Initialize(nullptr);
  }
  // Subscribed after its initialization: a condition that holds at once is complete without being reported.
  _objectResolver->Inject(*_completeCondition);
  _completeCondition->Initialize();
  _completeCondition->OnSatisfied.Subscribe(this, &Task::OnConditionSatisfied);
  if (!_isGuaranteed && _appearanceCondition) {
    _objectResolver->Inject(*_appearanceCondition);
    _appearanceCondition->Initialize();
  }
  // Only a ValueCondition reports a number, so a task with another kind of goal raises OnSatisfied
  // but no OnProgressChanged.
  if (auto* value = dynamic_cast<ValueCondition*>(_completeCondition.get()))
    value->OnValueChanged.Subscribe(this, &Task::OnConditionValueChanged);
}

void Task::ExecuteGoTo() { RunGoTo(); }

engine::Async<> Task::RunGoTo() {
  if (BehaviourPtr step = _goToBehaviour) {
    // An executed step does nothing until it is initialized again, and the button may be pressed any number of times.
    step->Initialize(nullptr);
    co_await step->Execute();
  }
  OnGoToExecuted.Raise(this);
}

void Task::TakeGoToFrom(const Task& origin) {
  if (!_goToBehaviour) _goToBehaviour = origin._goToBehaviour;
}

void Task::Detach() {
  if (!_completeCondition) return;
  _completeCondition->OnSatisfied.Unsubscribe(this, &Task::OnConditionSatisfied);
  if (auto* value = dynamic_cast<ValueCondition*>(_completeCondition.get()))
    value->OnValueChanged.Unsubscribe(this, &Task::OnConditionValueChanged);
}

void Task::OnConditionSatisfied(Condition*) { OnSatisfied.Raise(this); }

void Task::OnConditionValueChanged(int32_t value) { OnProgressChanged.Raise(this, value); }

std::shared_ptr<TasksConfig> TasksConfig::CopyOf(const TasksConfig& origin) {
  auto copy = std::make_shared<TasksConfig>();
  copy->_startDateTime = origin._startDateTime;
  copy->_resetTimer = origin._resetTimer;
  copy->_expId = origin._expId;
  copy->_isRepeatable = origin._isRepeatable;
  // Rungs are rebuilt so that claiming one on the live list leaves the template's flags alone. A
  // null rung keeps its threshold, whereas a null task is dropped below.
  for (const auto& [threshold, rung] : origin._dailyTasksRewards)
    copy->_dailyTasksRewards.Emplace(
        threshold,
        rung ? std::make_shared<TaskReward>(rung->Reward(), rung->IsClaimed(), rung->IsCompleted()) : nullptr);
  for (const auto& task : origin._tasks)
    if (task) copy->_tasks.push_back(Task::CopyOf(*task));
  return copy;
}

int32_t TasksConfig::MaxExperience() const {
  if (_dailyTasksRewards.Empty()) throw std::logic_error("the task list has no experience ladder");
  // The search compares every entry and does not rely on ascending thresholds: 50, 20, 100 gives
  // 50, 50, then 100.
  int32_t most = _dailyTasksRewards.begin()->first;
  for (const auto& [threshold, rung] : _dailyTasksRewards) most = std::max(most, threshold);
  return most;
}

}  // namespace game

// The resolver, the dependency link and the constructed flag are not described, so SetTasksConfig
// has to supply them again for a restored list.
DESCRIBE(game::Task, engine::Object, FIELD(_taskText), FIELD(_isGuaranteed), FIELD(_isDependentOnPrevious),
         FIELD(_appearanceCondition), FIELD(_completeCondition), FIELD(_goToBehaviour), FIELD(_reward),
         SAVED_FIELD(_isClaimed), INJECT(Construct), SAVABLE("Implementations.Tasks"), INTERFACE(game::IData));
DESCRIBE(game::TaskReward, engine::Described, FIELD(_reward), FIELD(_isClaimed), FIELD(_isCompleted),
         SAVABLE("Implementations.Tasks"), INTERFACE(game::IData));
DESCRIBE(game::TasksConfig, game::ScriptableNodeObject, FIELD(_expId), FIELD(_tasks), FIELD(_dailyTasksRewards),
         FIELD(_isRepeatable), FIELD(_resetTimer), SAVED_FIELD(_startDateTime), SAVABLE("Implementations.Tasks"),
         INTERFACE(game::IData));
