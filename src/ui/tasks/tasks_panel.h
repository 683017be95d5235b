#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/core/event.h"
#include "framework/assets/contracts.h"
#include "progression/tasks/tasks_config.h"
#include "ui/data/data_view.h"
#include "ui/elements/button.h"
#include "ui/screens/abstract_screen.h"

namespace game {

class AssetsManager;
class DailyTasksManager;
class InventoriesManager;
class MainTasksManager;
class RewardsManager;
class TasksManager;

/// The screen that holds the tasks panel; all it shows is in its template.
class TaskScreen final : public AbstractScreen {
  DESCRIBED(TaskScreen);
};

/// One task row: its own views take the task, the reward views the task's reward. Rows are fetched once and stay
/// with the panel, so they never hand themselves back when a tab hides them. The go-to button is switched off for a
/// task without a go-to step, whatever the state views showed.
class TaskContainer : public BaseDataContainer {
  DESCRIBED(TaskContainer);

 public:
  engine::Event<Task*> OnTaskClaimed;
  engine::Event<Task*> OnGoTo;

  void Initialize(IData* data) override;
  virtual void HandleClaimButtonClick();
  virtual void HandleGoToButtonClick();

 protected:
  void Awake() override;
  void Enable() override;
  void Disable() override;

 private:
  std::vector<engine::Ref<AbstractDataView>> _taskRewardViews;
  engine::Ref<Button> _taskClaimButton;
  engine::Ref<Button> _goToButton;
};

/// One rung of a list's experience ladder: its own views take the rung, the reward views the rung's reward.
class TaskRewardContainer : public BaseDataContainer {
  DESCRIBED(TaskRewardContainer);

 public:
  engine::Event<TaskReward*> OnRewardClaimed;

  void Initialize(IData* data) override;
  virtual void HandleClaimButtonClick();

 protected:
  void Awake() override;
  void Enable() override;
  void Disable() override;

 private:
  std::vector<engine::Ref<AbstractDataView>> _rewardViews;
  engine::Ref<Button> _rewardClaimButton;
};

/// One tab's list: its own views take the whole list, a row per task (complete ones first, claimed ones last) and a
/// rung container per ladder rung.
class TasksContainer final : public BaseDataContainer {
  DESCRIBED(TasksContainer);

 public:
  engine::Event<Task*> OnTaskClaimed;
  engine::Event<TaskReward*> OnRewardClaimed;
  engine::Event<Task*> OnGoTo;

  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }
  /// Returns at the first row it has to fetch.
  void Initialize(IData* data) override;
  /// The row of a task, or null before it is fetched.
  TaskContainer* RowOf(const Task& task) const;
  /// True while rows are being fetched.
  bool IsFetching() const { return _fetching; }

 protected:
  void Disable() override;

 private:
  engine::Async<> ShowTasks(engine::Ref<TasksConfig> list);
  void OnClaimTaskHandler(Task* task) { OnTaskClaimed.Raise(task); }
  void OnGoToTaskHandler(Task* task) { OnGoTo.Raise(task); }
  void OnRewardClaimHandler(TaskReward* rung) { OnRewardClaimed.Raise(rung); }

  std::vector<engine::Ref<TaskRewardContainer>> _taskRewardViews;
  std::shared_ptr<CatalogInstantiateContract<TaskContainer>> _taskViewContract;
  engine::Ref<engine::Transform> _taskContainer;
  AssetsManager* _assetsManager = nullptr;
  std::unordered_map<const Task*, engine::Ref<TaskContainer>> _tasksDictionary;
  std::vector<const TaskRewardContainer*> _connectedRungs;
  bool _fetching = false;  // a row is being fetched; a later call is picked up when it arrives
  bool _again = false;
};

/// Runs one tab: claims tasks and ladder rungs and completes the rungs the list's experience reaches.
class TasksController final : public engine::Component {
  DESCRIBED(TasksController);

 public:
  void Construct(InventoriesManager& inventoryManager, RewardsManager& rewardsManager);
  void Initialize(TasksConfig* tasksConfig, TasksManager* tasksManager);
  void CheckProgressRewards();
  void ClaimProgressReward(TaskReward* reward);
  TasksContainer* Container() const { return _tasksContainer.Get(); }

 protected:
  void Disable() override;

 private:
  void OnGoToTaskHandler(Task* task) { task->ExecuteGoTo(); }
  void OnClaimTaskHandler(Task* task);
  void Refresh();
  void Disconnect();

  bool _isAutoClaimProgressReward = false;
  engine::Ref<TasksContainer> _tasksContainer;
  engine::Ref<TasksConfig> _tasksConfig;
  engine::Ref<TasksManager> _tasksManager;
  InventoriesManager* _inventoryManager = nullptr;
  RewardsManager* _rewardsManager = nullptr;
};

/// Shows the daily or the main tab, each from its own switch button, and selects the button of the tab shown.
class TabController final : public engine::Component {
  DESCRIBED(TabController);

 public:
  void Construct(DailyTasksManager& dailyTasksManager, MainTasksManager& mainTasksManager);
  bool IsDailyActive() const { return _isDailyActive; }
  /// Flips between the tabs.
  void OnTaskSwitch();
  /// A tab button shows its own tab: pressing the one shown changes nothing.
  void ShowDailyTab();
  void ShowMainTab();

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> UpdateTasksPanels();

  engine::Ref<Button> _switchDailyTasksButton;
  engine::Ref<Button> _switchMainTasksButton;
  engine::Ref<TasksController> _dailyTaskController;
  engine::Ref<TasksController> _mainTaskController;
  engine::Ref<engine::LayoutGroup> _dailyTaskGroup;
  engine::Ref<engine::LayoutGroup> _mainTasksGroup;
  engine::Ref<engine::SceneObject> _dailyTasksObject;
  engine::Ref<engine::SceneObject> _mainTasksObject;
  engine::Ref<engine::SceneObject> _mainObject;
  bool _isDailyActive = true;
  DailyTasksManager* _dailyTasksManager = nullptr;
  MainTasksManager* _mainTasksManager = nullptr;
  engine::Ref<TasksConfig> _dailyTasksConfig;
  engine::Ref<TasksConfig> _mainTasksConfig;
};

}  // namespace game
