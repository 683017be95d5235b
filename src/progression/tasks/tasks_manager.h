#pragma once
#include <memory>
#include <string>

#include "engine/core/async.h"
#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"
#include "progression/tasks/tasks_config.h"

namespace game {

class DatabaseManager;
class InventoriesManager;
class OffersManager;
class PlaytimeManager;
class RewardsManager;

/// Keeps one live task list: restores it at start-up, replaces an expired repeatable list with a fresh copy of the
/// asset, starts its tasks, saves it after every progress, completion and claim, and claims completed tasks. Expiry
/// is tested only at start-up.
class TasksManager : public engine::Object, public engine::IPostInitializable, public engine::IDisposable {
  DESCRIBED(TasksManager);

 public:
  engine::Event<Task*> OnTaskClaimed;
  engine::Event<Task*> OnTaskSatisfied;

  void Construct(DatabaseManager& databaseManager, engine::Resolver& objectResolver, RewardsManager& rewardsManager,
                 InventoriesManager& inventoriesManager, OffersManager& offersManager);
  /// Runs the start-up check one frame later.
  void PostInitialize() override;
  void Dispose() override;

  virtual std::string DatabaseKey() const = 0;
  TasksConfig* ActualTasksConfig() const { return _actualTasksConfig.get(); }
  bool IsValidated() const { return _isValidated; }

  /// Grants the reward (not awaited) and marks the task claimed; false for a task not complete or already claimed.
  bool TryClaimTask(Task& dailyTask);
  void SaveToDatabase();

 protected:
  /// Makes the live list a fresh copy, empties the experience item, sets its start and saves it.
  virtual void CreateNewTasksConfig();

  TasksConfig* _baseTasksConfig = nullptr;
  std::shared_ptr<TasksConfig> _actualTasksConfig;

 private:
  engine::Async<> ValidateNextFrame();
  void ValidateTasksConfigCreation();
  void SetTasksConfig();
  /// The stored list, or null when there is none or it cannot be read.
  std::shared_ptr<TasksConfig> LoadStored();
  bool Expired(const TasksConfig& list) const;
  void DetachTasks();
  void OnTaskProgressChanged(Task* task, int32_t value);
  /// Counts inside an And, Or or Not goal change no top-level value, so the goal's own change saves them.
  void OnTaskGoalChanged();
  void OnTaskSatisfiedHandler(Task* task);

  DatabaseManager* _databaseManager = nullptr;
  engine::Resolver* _objectResolver = nullptr;
  RewardsManager* _rewardsManager = nullptr;
  InventoriesManager* _inventoriesManager = nullptr;
  OffersManager* _offersManager = nullptr;
  bool _isValidated = false;
};

/// The daily list under "DailyTasks"; each renewal also resets the playtime counter.
class DailyTasksManager final : public TasksManager {
  DESCRIBED(DailyTasksManager);

 public:
  engine::Event<> OnDailyTaskConfigCreated;

  void Construct(TasksConfig& dailyTasksConfig, PlaytimeManager& playtimeManager);
  std::string DatabaseKey() const override { return "DailyTasks"; }

 protected:
  void CreateNewTasksConfig() override;

 private:
  engine::Async<> ResetPlaytimeWhenEnabled();

  PlaytimeManager* _playtimeManager = nullptr;
};

/// The main list under "MainTasks".
class MainTasksManager final : public TasksManager {
  DESCRIBED(MainTasksManager);

 public:
  void Construct(TasksConfig& mainTasksConfig) { _baseTasksConfig = &mainTasksConfig; }
  std::string DatabaseKey() const override { return "MainTasks"; }
};

/// Registers the daily list asset as the container's task list, then the daily and the main task managers.
class TasksManagerInstaller final : public Installer {
  DESCRIBED(TasksManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<TasksConfig> _dailyTasksConfig;
  engine::Ref<TasksConfig> _mainTasksConfig;
};

}  // namespace game
