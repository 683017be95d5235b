/*
 * Fills the labels, images and state steps of a task panel from the data object handed to each
 * view. Every Initialize narrows the IData pointer to the type its view shows and returns on null
 * or a mismatch, leaving the view and its last data as they were. Task and rung views read their
 * data only at that moment, so a later change appears after the next Initialize. The timer view
 * instead keeps its list and rewrites its label on each fixed tick.
 */
#include "ui/tasks/task_views.h"

#include <fmt/format.h>

#include "economy/inventories/inventories_manager.h"
#include "progression/tasks/tasks_config.h"

DESCRIBE(game::TaskTextView, game::AbstractDataView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_taskTextLabel));
DESCRIBE(game::TaskConditionView, game::AbstractDataView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_taskStates),
         INJECT(Construct));
DESCRIBE(game::TaskProgressBarView, game::AbstractDataView, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_taskCounterLabel), EDITOR_FIELD(_progressImage));
DESCRIBE(game::TaskRewardView, game::AbstractDataView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_expValue),
         EDITOR_FIELD(_neededExp), EDITOR_FIELD(_rewardStates), INJECT(Construct));
DESCRIBE(game::TaskRewardProgressBarView, game::AbstractDataView, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_progressImage), INJECT(Construct));
DESCRIBE(game::TaskTimerView, game::AbstractDataView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_tasksTimerLabel));

namespace game {

std::string FormatTimeLeft(TimeSpan left) {
  // Whole seconds only: 0.9 s left reads 0:00:00. Clamping before the split keeps minus signs out
  // of the three fields.
  const int64_t seconds = left.ticks > 0 ? left.ticks / TimeSpan::kTicksPerSecond : 0;
  // 3725 s gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so 1:02:05.
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void TaskTextView::Initialize(IData* data) {
  auto* task = dynamic_cast<Task*>(data);
  if (!task) return;
  _lastData = task;
  if (_taskTextLabel) _taskTextLabel->SetText(task->TaskText());
}

void TaskConditionView::Initialize(IData* data) {
  auto* task = dynamic_cast<Task*>(data);
  if (!task) return;
  _taskStates.InitializeAll();
  _lastData = task;
  // Claimed is asked first, so a task that is both claimed and complete shows as claimed.
  const TaskState state = task->IsClaimed()    ? TaskState::Claimed
                          : task->IsComplete() ? TaskState::Completed
                                               : TaskState::NonCompleted;
  _taskStates.Run(state);
}

void TaskProgressBarView::Initialize(IData* data) {
  auto* task = dynamic_cast<Task*>(data);
  if (!task) return;
  _lastData = task;
  const Condition* goal = task->CompleteCondition().get();
  std::string text;
  float fill = 0;
  if (auto* counted = dynamic_cast<const ValueCondition*>(goal)) {
    text = fmt::format("{}/{}", counted->GetCurrentValue(), counted->SatisfyingValue());
    const int32_t target = counted->SatisfyingValue();
    // The casts keep the fraction: 3 of 4 fills 0.75, where integer division would give 0. A
    // target of zero or less is never divided by; the condition's own verdict decides between full
    // and empty.
    fill = target > 0 ? static_cast<float>(counted->GetCurrentValue()) / static_cast<float>(target)
                      : (counted->WasSatisfied() ? 1.0f : 0.0f);
  } else {
    // A task without a goal counts as not done and reads 0/1.
    const bool done = goal && goal->WasSatisfied();
    text = done ? "1/1" : "0/1";
    fill = done ? 1.0f : 0.0f;
  }
  if (_taskCounterLabel) _taskCounterLabel->SetText(std::move(text));
  if (_progressImage) _progressImage->SetFillAmount(fill);
}

void TaskRewardView::Initialize(IData* data) {
  auto* rung = dynamic_cast<TaskReward*>(data);
  if (!rung) return;
  _rewardStates.InitializeAll();
  _lastData = rung;
  if (_expValue) _expValue->SetText(std::to_string(_neededExp));
  const RewardState state = rung->IsClaimed()     ? RewardState::Claimed
                            : rung->IsCompleted() ? RewardState::Completed
                                                  : RewardState::NonCompleted;
  _rewardStates.Run(state);
}

void TaskRewardProgressBarView::Initialize(IData* data) {
  auto* list = dynamic_cast<TasksConfig*>(data);
  if (!list) return;
  _lastData = list;
  const auto held = static_cast<float>(_inventoriesManager->GetItemAmount(list->ExpId()));
  if (_progressImage) _progressImage->SetFillAmount(held / static_cast<float>(list->MaxExperience()));
}

void TaskTimerView::Initialize(IData* data) {
  auto* list = dynamic_cast<TasksConfig*>(data);
  if (!list) return;
  _lastData = list;
  _tasksConfig = list;
  // Writes the label at once instead of leaving the old text until the next tick.
  FixedTick();
}

void TaskTimerView::FixedTick() {
  TasksConfig* list = _tasksConfig.Get();
  if (!list || !_tasksTimerLabel) return;
  // The period ends at start plus reset timer: started at 10:00 with 24 h, it reads 0:30:00 at
  // 9:30 the next day.
  _tasksTimerLabel->SetText(FormatTimeLeft(list->StartDateTime() + list->ResetTimer() - DateTime::Now()));
}

}  // namespace game
