#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/rewards.h"
#include "engine/core/async.h"
#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/utilities/ordered_map.h"
#include "progression/conditions/condition.h"
#include "progression/tasks/date_time.h"
#include "ui/behaviours/behaviour.h"

namespace game {

/// One goal of a task list: a text, a completion condition, an optional appearance condition that decides whether it
/// enters a new list, an optional go-to step that leads the player to where the goal is reached, and an item reward
/// claimed by hand once the goal is met. A task owns its conditions; the reward and the go-to step are shared with
/// the template it was copied from.
class Task final : public engine::Object, public IData {
  DESCRIBED(Task);

 public:
  /// The task and the complete condition's new value.
  engine::Event<Task*, int32_t> OnProgressChanged;
  engine::Event<Task*> OnSatisfied;
  engine::Event<Task*> OnGoToExecuted;

  Task() = default;
  /// A live copy: flags, text, reward and go-to step as the origin's, conditions fresh, uninitialized and uninjected.
  static std::shared_ptr<Task> CopyOf(const Task& origin);

  const std::string& TaskText() const { return _taskText; }
  bool IsGuaranteed() const { return _isGuaranteed; }
  bool IsClaimed() const { return _isClaimed; }
  bool IsDependentOnPrevious() const { return _isDependentOnPrevious; }
  const std::shared_ptr<Condition>& CompleteCondition() const { return _completeCondition; }
  const std::shared_ptr<Condition>& AppearanceCondition() const { return _appearanceCondition; }
  const std::shared_ptr<ItemReward>& Reward() const { return _reward; }
  const BehaviourPtr& GoToBehaviour() const { return _goToBehaviour; }
  /// Complete once its condition was satisfied.
  bool IsComplete() const { return _completeCondition && _completeCondition->WasSatisfied(); }
  /// False only while the task it depends on is not claimed.
  bool IsAccessible() const { return !_isDependentOnPrevious || !_dependentTask || _dependentTask->IsClaimed(); }

  void Construct(engine::Resolver& objectResolver);
  /// Starts the conditions once the task is injected; returns at once.
  void Initialize();
  void Claim() { _isClaimed = true; }
  void SetDependentTask(Task* task) { _dependentTask = task; }
  /// Runs the go-to step afresh, each call a new run, and announces its end (at once without a step); a step that
  /// fails is not announced. Returns at once.
  void ExecuteGoTo();
  /// A task restored from a save made before tasks had go-to steps takes the step of its template.
  void TakeGoToFrom(const Task& origin);
  /// Stops listening to its complete condition.
  void Detach();

 private:
  engine::Async<> StartWhenConstructed();
  engine::Async<> RunGoTo();
  void OnConditionSatisfied(Condition* condition);
  void OnConditionValueChanged(int32_t value);

  std::string _taskText;
  bool _isGuaranteed = false;
  bool _isDependentOnPrevious = false;
  std::shared_ptr<Condition> _appearanceCondition;
  std::shared_ptr<Condition> _completeCondition;
  BehaviourPtr _goToBehaviour;
  std::shared_ptr<ItemReward> _reward;
  bool _isClaimed = false;

  engine::Resolver* _objectResolver = nullptr;
  engine::Ref<Task> _dependentTask;
  bool _isConstructed = false;
};

/// One rung of a list's experience ladder.
class TaskReward final : public IData {
  DESCRIBED(TaskReward);

 public:
  TaskReward() = default;
  TaskReward(std::shared_ptr<ItemReward> reward, bool isClaimed, bool isCompleted)
      : _reward(std::move(reward)), _isClaimed(isClaimed), _isCompleted(isCompleted) {}
  const std::shared_ptr<ItemReward>& Reward() const { return _reward; }
  bool IsClaimed() const { return _isClaimed; }
  bool IsCompleted() const { return _isCompleted; }
  void SetClaimed() { _isClaimed = true; }
  void SetCompleted() { _isCompleted = true; }

 private:
  std::shared_ptr<ItemReward> _reward;
  bool _isClaimed = false;
  bool _isCompleted = false;
};

/// A list of tasks of one kind with its experience item and ladder. The asset is the template; the live list is a
/// copy that the task managers save whole after every change.
class TasksConfig final : public ScriptableNodeObject, public IData {
  DESCRIBED(TasksConfig);

 public:
  /// Experience threshold to its rung, in ladder order.
  using Ladder = OrderedMap<int32_t, std::shared_ptr<TaskReward>>;

  TasksConfig() = default;
  /// A live copy: same start, timer, experience item and repeat flag; new rungs over the same rewards; copied tasks.
  static std::shared_ptr<TasksConfig> CopyOf(const TasksConfig& origin);

  const std::string& ExpId() const { return _expId; }
  const std::vector<std::shared_ptr<Task>>& Tasks() const { return _tasks; }
  std::vector<std::shared_ptr<Task>>& Tasks() { return _tasks; }
  const Ladder& DailyTasksRewards() const { return _dailyTasksRewards; }
  bool IsRepeatable() const { return _isRepeatable; }
  TimeSpan ResetTimer() const { return _resetTimer; }
  DateTime StartDateTime() const { return _startDateTime; }
  /// The largest threshold; the ladder must not be empty.
  int32_t MaxExperience() const;
  void SetStartDate(DateTime dateTime) { _startDateTime = dateTime; }

 private:
  std::string _expId;
  std::vector<std::shared_ptr<Task>> _tasks;
  Ladder _dailyTasksRewards;
  bool _isRepeatable = false;
  TimeSpan _resetTimer;
  DateTime _startDateTime;
};

}  // namespace game
