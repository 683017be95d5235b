#pragma once
#include <cstdint>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "progression/tasks/tasks_config.h"
#include "ui/data/data_view.h"
#include "ui/tasks/state_behaviours.h"

namespace game {

class InventoriesManager;

enum class TaskState : int32_t { Claimed = 0, Completed = 1, NonCompleted = 2 };
enum class RewardState : int32_t { Claimed = 0, Completed = 1, NonCompleted = 2 };

/// "H:MM:SS" of a time left: hours in total, so 28 h read 28:00:00; a time that has passed reads 0:00:00.
std::string FormatTimeLeft(TimeSpan left);

/// The task's text.
class TaskTextView final : public AbstractDataView {
  DESCRIBED(TaskTextView);

 public:
  IData* LastData() const override { return _lastData; }
  void Initialize(IData* data) override;

 private:
  engine::Ref<engine::Label> _taskTextLabel;
  IData* _lastData = nullptr;
};

/// Runs the step of the task's state (claimed, completed, or not yet), which shows or hides the row's buttons and
/// marks.
class TaskConditionView final : public AbstractDataView {
  DESCRIBED(TaskConditionView);

 public:
  void Construct(engine::Resolver& resolver) { _taskStates.InjectAll(resolver); }
  IData* LastData() const override { return _lastData; }
  void Initialize(IData* data) override;

 private:
  StateBehaviours<TaskState> _taskStates;
  IData* _lastData = nullptr;
};

/// The task's progress as "current/target" and a fill; a goal that is not counted reads 0/1 or 1/1.
class TaskProgressBarView final : public AbstractDataView {
  DESCRIBED(TaskProgressBarView);

 public:
  IData* LastData() const override { return _lastData; }
  void Initialize(IData* data) override;

 private:
  engine::Ref<engine::Label> _taskCounterLabel;
  engine::Ref<engine::Image> _progressImage;
  IData* _lastData = nullptr;
};

/// One ladder rung: the experience it needs (the view's own figure) and the step of its state.
class TaskRewardView final : public AbstractDataView {
  DESCRIBED(TaskRewardView);

 public:
  void Construct(engine::Resolver& resolver) { _rewardStates.InjectAll(resolver); }
  IData* LastData() const override { return _lastData; }
  void Initialize(IData* data) override;

 private:
  engine::Ref<engine::Label> _expValue;
  int32_t _neededExp = 0;  // experience points; repeats the rung's threshold, which the rung itself does not carry
  StateBehaviours<RewardState> _rewardStates;
  IData* _lastData = nullptr;
};

/// The held experience of a list against the top of its ladder.
class TaskRewardProgressBarView final : public AbstractDataView {
  DESCRIBED(TaskRewardProgressBarView);

 public:
  void Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }
  IData* LastData() const override { return _lastData; }
  void Initialize(IData* data) override;

 private:
  engine::Ref<engine::Image> _progressImage;
  InventoriesManager* _inventoriesManager = nullptr;
  IData* _lastData = nullptr;
};

/// Counts down to the renewal of its list, once per physics step.
class TaskTimerView final : public AbstractDataView {
  DESCRIBED(TaskTimerView);

 public:
  IData* LastData() const override { return _lastData; }
  void Initialize(IData* data) override;

 protected:
  void FixedTick() override;

 private:
  engine::Ref<engine::Label> _tasksTimerLabel;
  engine::Ref<TasksConfig> _tasksConfig;  // a manager's live list
  IData* _lastData = nullptr;
};

}  // namespace game

template <>
struct engine::EnumNames<game::TaskState> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<game::TaskState, const char*> kValues[] = {
      {game::TaskState::Claimed, "Claimed"},
      {game::TaskState::Completed, "Completed"},
      {game::TaskState::NonCompleted, "NonCompleted"}};
};

template <>
struct engine::EnumNames<game::RewardState> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<game::RewardState, const char*> kValues[] = {
      {game::RewardState::Claimed, "Claimed"},
      {game::RewardState::Completed, "Completed"},
      {game::RewardState::NonCompleted, "NonCompleted"}};
};
