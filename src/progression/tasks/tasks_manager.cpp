/*
 * Restores or creates a live task list one frame after start-up, then keeps its saved form in step
 * with play. SetTasksConfig settles which list is live before it links, injects, starts and
 * subscribes to the tasks; their events then lead back here to be saved and announced. The derived
 * managers supply the template and the database key, and the daily one also resets playtime on
 * each renewal. Both Construct calls of a manager must have run before the start-up check.
 */
#include "progression/tasks/tasks_manager.h"

#include <vector>

#include "economy/inventories/inventories_manager.h"
#include "economy/offers/offers_manager.h"
#include "economy/purchases/purchases.h"
#include "economy/rewards/rewards_manager.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"
#include "progression/conditions/condition.h"
#include "progression/playtime/playtime_manager.h"

namespace game {
namespace {

// Picks the goals that are watched through OnChanged. SetTasksConfig and DetachTasks both ask it,
// so that each subscription made is also removed. A null goal gives false.
bool IsComposite(const Condition* goal) {
  return dynamic_cast<const ListCondition*>(goal) || dynamic_cast<const NotCondition*>(goal);
}

}  // namespace

void TasksManager::Construct(DatabaseManager& databaseManager, engine::Resolver& objectResolver,
                             RewardsManager& rewardsManager, InventoriesManager& inventoriesManager,
                             OffersManager& offersManager) {
  _databaseManager = &databaseManager;
  _objectResolver = &objectResolver;
  _rewardsManager = &rewardsManager;
  _inventoriesManager = &inventoriesManager;
  _offersManager = &offersManager;
}

void TasksManager::PostInitialize() { ValidateNextFrame(); }

engine::Async<> TasksManager::ValidateNextFrame() {
  co_await engine::NextFrame();
  ValidateTasksConfigCreation();
}

// The comparison is strict: a list started at 10:00 with a timer of 1.00:00:00 is still current at
// 10:00 the next day and expires one tick later. A start ahead of the clock gives a negative span,
// which no timer of zero or more lets expire.
bool TasksManager::Expired(const TasksConfig& list) const {
  return DateTime::Now() - list.StartDateTime() > list.ResetTimer();
}

void TasksManager::ValidateTasksConfigCreation() {
  if (!_actualTasksConfig) SetTasksConfig();
  if (_actualTasksConfig && Expired(*_actualTasksConfig)) {
    // Detaching has to come first, because SetTasksConfig drops the list through which the
    // subscriptions are reached. An expired list that is not repeatable is read back from the save
    // here, not renewed.
    DetachTasks();
    SetTasksConfig();
  }
  _isValidated = true;
}

std::shared_ptr<TasksConfig> TasksManager::LoadStored() {
  // A stored list that cannot be read, or that holds a task which could never run, is set aside by the loader and
  // counts as absent: a fresh list follows.
  auto sound = [](const std::shared_ptr<TasksConfig>& list) -> std::string {
    // The check answers with the reason for refusing a list. Later code dereferences the tasks and
    // their complete conditions without testing them, and relies on this.
    if (!list) return "the list is null";
    for (const auto& task : list->Tasks()) {
      if (!task) return "a task is null";
      if (!task->CompleteCondition()) return "a task has no complete condition";
    }
    return {};
  };
  std::shared_ptr<TasksConfig> stored;
  if (!SaveKey::Load<std::shared_ptr<TasksConfig>>(*_databaseManager, DatabaseKey(), stored, sound)) return nullptr;
  return stored;
}

void TasksManager::SetTasksConfig() {
  _actualTasksConfig.reset();
  if (auto stored = LoadStored()) {
    _actualTasksConfig = std::move(stored);
    // A list saved before tasks had go-to steps takes those of its templates, matched by text: the main list is
    // never renewed, so it would otherwise never offer them.
    for (const auto& task : _actualTasksConfig->Tasks())
      for (const auto& origin : _baseTasksConfig->Tasks())
        if (origin && origin->TaskText() == task->TaskText()) {
          task->TakeGoToFrom(*origin);
          break;
        }
    if (Expired(*_actualTasksConfig) && _actualTasksConfig->IsRepeatable()) CreateNewTasksConfig();
  } else {
    CreateNewTasksConfig();
  }
  // This renewal ignores the repeat flag: a list without tasks or without a start date is replaced
  // even if it is not repeatable.
  if (_actualTasksConfig->Tasks().empty() || _actualTasksConfig->StartDateTime().IsEmpty()) CreateNewTasksConfig();

  auto& tasks = _actualTasksConfig->Tasks();
  for (size_t i = 0; i < tasks.size(); ++i) {
    Task& task = *tasks[i];
    // The link goes to the neighbour in the live list, after the appearance filter. If the
    // template holds A, B, C, with C dependent and B filtered out, C waits for A. A dependent task
    // in first place gets no link and is accessible.
    if (task.IsDependentOnPrevious() && i > 0) task.SetDependentTask(tasks[i - 1].get());
    _objectResolver->Inject(task);
    task.Initialize();
    task.OnProgressChanged.Subscribe(this, &TasksManager::OnTaskProgressChanged);
    task.OnSatisfied.Subscribe(this, &TasksManager::OnTaskSatisfiedHandler);
    if (IsComposite(task.CompleteCondition().get()))
      task.CompleteCondition()->OnChanged.Subscribe(this, &TasksManager::OnTaskGoalChanged);
  }
}

void TasksManager::CreateNewTasksConfig() {
  _actualTasksConfig = TasksConfig::CopyOf(*_baseTasksConfig);

  const std::string& expId = _actualTasksConfig->ExpId();
  // Paid through the offers, the way every payment outside an offer goes, and announced there; not awaited.
  _offersManager->TryPurchase(std::make_shared<ItemPrice>(expId, _inventoriesManager->GetItemAmount(expId)));

  // Every renewed list starts at the clock time of the very first one, on the day it is made.
  DateTime start = DateTime::Now();
  // The previous start must be read before SaveToDatabase below overwrites the stored list.
  if (auto previous = LoadStored(); previous && !previous->StartDateTime().IsEmpty()) {
    // One millisecond is 10,000 ticks, and the remainder is cut off. A previous start at
    // 14:23:05.1234567 is 517,851,234,567 ticks into its day and becomes 517,851,230,000, or
    // 14:23:05.123. A list renewed at 09:00 therefore starts later that same day, ahead of the
    // clock.
    const int64_t millisecond = 10'000;
    const int64_t timeOfDay = previous->StartDateTime().TimeOfDay().ticks;
    start = DateTime::Now().Date() + TimeSpan{timeOfDay - timeOfDay % millisecond};
  }
  _actualTasksConfig->SetStartDate(start);

  // An appearance condition is read armed: uninitialized, a comparison reads false and a negation false too, so a
  // task that should appear while a count is low, or while something is not yet done, would never enter a list.
  for (const auto& task : _actualTasksConfig->Tasks())
    if (Condition* appearance = task->AppearanceCondition().get()) {
      _objectResolver->Inject(*appearance);
      appearance->Initialize();
    }
  // Filtering keeps the template's order, on which the links between dependent tasks rest.
  std::vector<std::shared_ptr<Task>> kept;
  for (const auto& task : _actualTasksConfig->Tasks())
    if (!task->AppearanceCondition() || task->AppearanceCondition()->IsSatisfying()) kept.push_back(task);
  _actualTasksConfig->Tasks() = std::move(kept);

  SaveToDatabase();
}

bool TasksManager::TryClaimTask(Task& dailyTask) {
  if (dailyTask.IsClaimed() || !dailyTask.IsComplete()) return false;
  if (dailyTask.Reward()) _rewardsManager->TryReceive(dailyTask.Reward());
  dailyTask.Claim();
  // Listeners already see the task as claimed, and whatever they change in the list goes into the
  // save that follows.
  OnTaskClaimed.Raise(&dailyTask);
  SaveToDatabase();
  return true;
}

void TasksManager::SaveToDatabase() {
  if (_actualTasksConfig) SaveKey::Save(*_databaseManager, DatabaseKey(), _actualTasksConfig);
}

void TasksManager::DetachTasks() {
  if (!_actualTasksConfig) return;
  for (const auto& task : _actualTasksConfig->Tasks()) {
    task->OnProgressChanged.Unsubscribe(this, &TasksManager::OnTaskProgressChanged);
    task->OnSatisfied.Unsubscribe(this, &TasksManager::OnTaskSatisfiedHandler);
    if (IsComposite(task->CompleteCondition().get()))
      task->CompleteCondition()->OnChanged.Unsubscribe(this, &TasksManager::OnTaskGoalChanged);
  }
}

void TasksManager::Dispose() { DetachTasks(); }

void TasksManager::OnTaskProgressChanged(Task*, int32_t) { SaveToDatabase(); }

void TasksManager::OnTaskGoalChanged() { SaveToDatabase(); }

void TasksManager::OnTaskSatisfiedHandler(Task* task) {
  SaveToDatabase();
  OnTaskSatisfied.Raise(task);
}

void DailyTasksManager::Construct(TasksConfig& dailyTasksConfig, PlaytimeManager& playtimeManager) {
  _baseTasksConfig = &dailyTasksConfig;
  _playtimeManager = &playtimeManager;
}

void DailyTasksManager::CreateNewTasksConfig() {
  TasksManager::CreateNewTasksConfig();
  ResetPlaytimeWhenEnabled();
}

// The new list is live and saved before this runs, but the reset may wait many frames for the
// playtime manager. OnDailyTaskConfigCreated therefore tells that the counter has been reset too.
engine::Async<> DailyTasksManager::ResetPlaytimeWhenEnabled() {
  if (!_playtimeManager->IsEnabled()) co_await engine::WaitUntil([this] { return _playtimeManager->IsEnabled(); });
  _playtimeManager->ResetSecondsPlayed();
  OnDailyTaskConfigCreated.Raise();
}

void TasksManagerInstaller::Install(engine::Container& builder) {
  // Whoever resolves a plain TasksConfig gets the daily template, not the live list. Each manager
  // receives its own template by parameter name, which has to match the name in its INJECT entry
  // below.
  builder.RegisterInstance<TasksConfig>(_dailyTasksConfig.Get());
  builder.Register<DailyTasksManager>().AsEntryPoint().WithParameter("dailyTasksConfig", _dailyTasksConfig.Get());
  builder.Register<MainTasksManager>().AsEntryPoint().WithParameter("mainTasksConfig", _mainTasksConfig.Get());
}

}  // namespace game

DESCRIBE(game::TasksManager, engine::Object, NAMESPACE("Implementations.Tasks"), INJECT(Construct));
DESCRIBE(game::DailyTasksManager, game::TasksManager, NAMESPACE("Implementations.Tasks"),
         INJECT(Construct, "dailyTasksConfig"));
DESCRIBE(game::MainTasksManager, game::TasksManager, NAMESPACE("Implementations.Tasks"),
         INJECT(Construct, "mainTasksConfig"));
DESCRIBE(game::TasksManagerInstaller, game::Installer, NAMESPACE("Implementations.Tasks"),
         EDITOR_FIELD(_dailyTasksConfig), EDITOR_FIELD(_mainTasksConfig));
