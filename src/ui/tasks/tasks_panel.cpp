/*
 * Drives a two-tab task panel, from fetching its rows to paying out claims. The tab controller
 * hands each tab's controller a task list and its manager; that controller passes the list to its
 * container, which fetches one row per task and fills rows and rungs. Clicks travel the other way:
 * a row or rung raises an event, the container raises it again, and the controller claims, saves
 * and initializes the container anew to show the result. Switching tabs only toggles objects and
 * resizes the panel, since both tabs are filled on enable.
 */
#include "ui/tasks/tasks_panel.h"

#include <algorithm>

#include "economy/inventories/inventories_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/canvas/rect.h"
#include "framework/assets/assets_manager.h"
#include "progression/tasks/tasks_manager.h"

DESCRIBE(game::TaskScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"));
DESCRIBE(game::TaskContainer, game::BaseDataContainer, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_taskRewardViews),
         EDITOR_FIELD(_taskClaimButton), EDITOR_FIELD(_goToButton));
DESCRIBE(game::TaskRewardContainer, game::BaseDataContainer, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_rewardViews), EDITOR_FIELD(_rewardClaimButton));
DESCRIBE(game::TasksContainer, game::BaseDataContainer, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_taskRewardViews),
         EDITOR_FIELD(_taskViewContract), EDITOR_FIELD(_taskContainer), INJECT(Construct));
DESCRIBE(game::TasksController, engine::Component, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_isAutoClaimProgressReward), EDITOR_FIELD(_tasksContainer), INJECT(Construct));
DESCRIBE(game::TabController, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_switchDailyTasksButton),
         EDITOR_FIELD(_switchMainTasksButton), EDITOR_FIELD(_dailyTaskController), EDITOR_FIELD(_mainTaskController),
         EDITOR_FIELD(_dailyTaskGroup), EDITOR_FIELD(_mainTasksGroup), EDITOR_FIELD(_dailyTasksObject),
         EDITOR_FIELD(_mainTasksObject), EDITOR_FIELD(_mainObject), INJECT(Construct));

namespace game {

// Rows and rungs belong to the panel: hidden with a tab, they stay where they are.
// Every button of the panel acts on its click, not on the end of any press: a press held past the click time, or
// dragged off the button, claims nothing, switches nothing and goes nowhere.

void TaskContainer::Awake() {
  BaseDataContainer::Awake();
  SetAutoRelease(false);
}

void TaskContainer::Initialize(IData* data) {
  BaseDataContainer::Initialize(data);
  auto* task = dynamic_cast<Task*>(data);
  if (!task) return;
  InitializeViews(_taskRewardViews, task->Reward().get());
  // After the state views: a task without a go-to step leads nowhere, so its row offers no way there.
  if (_goToButton && !task->GoToBehaviour()) _goToButton->GetSceneObject().SetActive(false);
}

// The task is looked up at the click, so the event carries the one the row holds now; with no task
// nothing is raised. Whether it may be claimed is left to the controller.
void TaskContainer::HandleClaimButtonClick() {
  if (auto* task = dynamic_cast<Task*>(_lastData)) OnTaskClaimed.Raise(task);
}

void TaskContainer::HandleGoToButtonClick() {
  if (auto* task = dynamic_cast<Task*>(_lastData)) OnGoTo.Raise(task);
}

void TaskContainer::Enable() {
  BaseDataContainer::Enable();
  if (_taskClaimButton) _taskClaimButton->OnPointerClick.Subscribe(this, &TaskContainer::HandleClaimButtonClick);
  if (_goToButton) _goToButton->OnPointerClick.Subscribe(this, &TaskContainer::HandleGoToButtonClick);
}

void TaskContainer::Disable() {
  BaseDataContainer::Disable();
  if (_taskClaimButton) _taskClaimButton->OnPointerClick.Unsubscribe(this, &TaskContainer::HandleClaimButtonClick);
  if (_goToButton) _goToButton->OnPointerClick.Unsubscribe(this, &TaskContainer::HandleGoToButtonClick);
}

void TaskRewardContainer::Awake() {
  BaseDataContainer::Awake();
  SetAutoRelease(false);
}

void TaskRewardContainer::Initialize(IData* data) {
  BaseDataContainer::Initialize(data);
  if (auto* rung = dynamic_cast<TaskReward*>(data)) InitializeViews(_rewardViews, rung->Reward().get());
}

// Raised whatever the rung's state: TasksController::ClaimProgressReward turns away rungs that are
// not completed or are already claimed.
void TaskRewardContainer::HandleClaimButtonClick() {
  if (auto* rung = dynamic_cast<TaskReward*>(_lastData)) OnRewardClaimed.Raise(rung);
}

void TaskRewardContainer::Enable() {
  BaseDataContainer::Enable();
  if (_rewardClaimButton)
    _rewardClaimButton->OnPointerClick.Subscribe(this, &TaskRewardContainer::HandleClaimButtonClick);
}

void TaskRewardContainer::Disable() {
  BaseDataContainer::Disable();
  if (_rewardClaimButton)
    _rewardClaimButton->OnPointerClick.Unsubscribe(this, &TaskRewardContainer::HandleClaimButtonClick);
}

void TasksContainer::Initialize(IData* data) {
  BaseDataContainer::Initialize(data);
  auto* list = dynamic_cast<TasksConfig*>(data);
  if (!list) return;
  // One pass at a time, so that a row is never fetched twice; a call during a fetch runs again when it arrives.
  if (_fetching) {
    // Several calls during one fetch collapse into a single repeat, which uses the list of the
    // running pass and not the one given here.
    _again = true;
    return;
  }
  ShowTasks(list);
}

TaskContainer* TasksContainer::RowOf(const Task& task) const {
  auto it = _tasksDictionary.find(&task);
  return it == _tasksDictionary.end() ? nullptr : it->second.Get();
}

// The list is held as a Ref in the coroutine and tested again after each wait, because it may be
// gone by the time a row arrives.
engine::Async<> TasksContainer::ShowTasks(engine::Ref<TasksConfig> list) {
  _fetching = true;
  do {
    _again = false;
    // An index, not an iterator: the coroutine can be suspended inside the loop, and the size is
    // read anew on each turn.
    for (size_t i = 0; list && i < list->Tasks().size(); ++i) {
      Task* task = list->Tasks()[i].get();
      if (!RowOf(*task)) {
        TaskContainer* row = co_await _assetsManager->GetAsset<TaskContainer>(_taskViewContract, _taskContainer);
        // A task whose row did not arrive is skipped and stays out of the map, so a later pass
        // tries again. If the list is gone, the loop condition ends the loop.
        if (!row || !list) continue;
        // Repeats what the row's Awake does, so it holds whether or not Awake has run by now.
        row->SetAutoRelease(false);
        _tasksDictionary[task] = row;
        // Connected only when the row enters the map. Later passes find the row there and skip
        // this, so one click raises one claim.
        row->OnTaskClaimed.Subscribe(this, &TasksContainer::OnClaimTaskHandler);
        row->OnGoTo.Subscribe(this, &TasksContainer::OnGoToTaskHandler);
      }
      if (TaskContainer* row = RowOf(*task)) row->Initialize(task);
    }
    // Leaves the loop rather than the function, so that _fetching is still cleared; left true, it
    // would keep every later Initialize from starting a pass.
    if (!list) break;
    // Rows are moved only after all fetches of the pass. Each complete row goes to the very front,
    // so later ones land before earlier ones: from A claimed, B complete, C open, D complete in
    // that order, the result is D, B, C, A.
    for (const auto& task : list->Tasks()) {
      TaskContainer* row = RowOf(*task);
      if (!row) continue;
      if (task->IsClaimed()) {
        row->GetSceneObject().SetAsLastSibling();
      } else if (task->IsComplete()) {
        row->GetSceneObject().SetAsFirstSibling();
      }
    }
    size_t i = 0;
    // Rungs and views are paired by position. With five rungs and three views the first three
    // rungs are shown, and an empty view slot still uses up its rung.
    for (const auto& [threshold, rung] : list->DailyTasksRewards()) {
      if (i >= _taskRewardViews.size()) break;
      TaskRewardContainer* view = _taskRewardViews[i++].Get();
      if (!view) continue;
      view->Initialize(rung.get());
      // This runs on every refresh, so the list of connected views keeps a rung from being
      // subscribed twice.
      if (std::find(_connectedRungs.begin(), _connectedRungs.end(), view) == _connectedRungs.end()) {
        _connectedRungs.push_back(view);
        view->OnRewardClaimed.Subscribe(this, &TasksContainer::OnRewardClaimHandler);
      }
    }
  } while (_again && list);
  _fetching = false;
}

void TasksContainer::Disable() {
  BaseDataContainer::Disable();
  // Only the rungs are disconnected. Row subscriptions must stay, since ShowTasks makes them just
  // once, when it fetches a row; the cleared list lets its next pass connect the rungs again.
  for (const auto& view : _taskRewardViews)
    if (TaskRewardContainer* rung = view.Get())
      rung->OnRewardClaimed.Unsubscribe(this, &TasksContainer::OnRewardClaimHandler);
  _connectedRungs.clear();
}

void TasksController::Construct(InventoriesManager& inventoryManager, RewardsManager& rewardsManager) {
  _inventoryManager = &inventoryManager;
  _rewardsManager = &rewardsManager;
}

void TasksController::Initialize(TasksConfig* tasksConfig, TasksManager* tasksManager) {
  _tasksConfig = tasksConfig;
  _tasksManager = tasksManager;
  TasksContainer* container = _tasksContainer.Get();
  if (!container) return;
  Disconnect();  // an initialization that follows another without a disable between them connects once
  container->OnGoTo.Subscribe(this, &TasksController::OnGoToTaskHandler);
  container->OnTaskClaimed.Subscribe(this, &TasksController::OnClaimTaskHandler);
  container->OnRewardClaimed.Subscribe(this, &TasksController::ClaimProgressReward);
  // Before the container is filled, so that rungs the experience already reaches are shown as
  // completed straight away.
  CheckProgressRewards();
  container->Initialize(tasksConfig);
}

void TasksController::Disable() { Disconnect(); }

// Also runs ahead of the very first subscription, from Initialize, so Unsubscribe has to accept a
// handler that is not connected.
void TasksController::Disconnect() {
  TasksContainer* container = _tasksContainer.Get();
  if (!container) return;
  container->OnGoTo.Unsubscribe(this, &TasksController::OnGoToTaskHandler);
  container->OnTaskClaimed.Unsubscribe(this, &TasksController::OnClaimTaskHandler);
  container->OnRewardClaimed.Unsubscribe(this, &TasksController::ClaimProgressReward);
}

void TasksController::Refresh() {
  if (TasksContainer* container = _tasksContainer.Get()) container->Initialize(_tasksConfig.Get());
}

// A refused claim changes nothing. The first refresh shows the claimed task; the rung check may
// then complete rungs with the experience now held, and the second refresh shows those. If rows
// are still being fetched, both refreshes merge into one repeat pass.
void TasksController::OnClaimTaskHandler(Task* task) {
  TasksManager* manager = _tasksManager.Get();
  if (!manager || !manager->TryClaimTask(*task)) return;
  Refresh();
  manager->SaveToDatabase();
  CheckProgressRewards();
  Refresh();
}

void TasksController::CheckProgressRewards() {
  TasksConfig* list = _tasksConfig.Get();
  TasksManager* manager = _tasksManager.Get();
  if (!list || !manager) return;
  // Read once, so one call judges all rungs by the same figure: with 250 held and thresholds of
  // 100, 200 and 300, the first two complete and the third waits.
  const int32_t experience = _inventoryManager->GetItemAmount(list->ExpId());
  for (const auto& [threshold, rung] : list->DailyTasksRewards()) {
    // A completed rung is passed over, which keeps automatic claiming from paying it again on the
    // next check.
    if (rung->IsCompleted() || experience < threshold) continue;
    if (_isAutoClaimProgressReward) {
      _rewardsManager->TryReceive(rung->Reward());
      rung->SetClaimed();
    }
    // Set in both modes. Without automatic claiming the rung is now completed but unclaimed, the
    // one state ClaimProgressReward accepts.
    rung->SetCompleted();
    manager->SaveToDatabase();
  }
}

void TasksController::ClaimProgressReward(TaskReward* reward) {
  TasksManager* manager = _tasksManager.Get();
  if (!reward || !manager || !reward->IsCompleted() || reward->IsClaimed()) return;
  _rewardsManager->TryReceive(reward->Reward());
  // Marked before the refresh, because the rung's views read the state while they are initialized.
  // The mark also makes a second click return early.
  reward->SetClaimed();
  Refresh();
  manager->SaveToDatabase();
}

void TabController::Construct(DailyTasksManager& dailyTasksManager, MainTasksManager& mainTasksManager) {
  _dailyTasksManager = &dailyTasksManager;
  _mainTasksManager = &mainTasksManager;
  // Both lists are looked up once, here; Enable hands out these same references each time.
  _dailyTasksConfig = dailyTasksManager.ActualTasksConfig();
  _mainTasksConfig = mainTasksManager.ActualTasksConfig();
}

void TabController::Enable() {
  if (_switchDailyTasksButton) _switchDailyTasksButton->OnPointerClick.Subscribe(this, &TabController::ShowDailyTab);
  if (_switchMainTasksButton) _switchMainTasksButton->OnPointerClick.Subscribe(this, &TabController::ShowMainTab);
  // Both tabs are initialized, not just the one shown, and each enable opens on the daily tab.
  if (_dailyTaskController) _dailyTaskController->Initialize(_dailyTasksConfig.Get(), _dailyTasksManager);
  if (_mainTaskController) _mainTaskController->Initialize(_mainTasksConfig.Get(), _mainTasksManager);
  _isDailyActive = true;
  UpdateTasksPanels();
}

void TabController::Disable() {
  if (_switchDailyTasksButton) _switchDailyTasksButton->OnPointerClick.Unsubscribe(this, &TabController::ShowDailyTab);
  if (_switchMainTasksButton) _switchMainTasksButton->OnPointerClick.Unsubscribe(this, &TabController::ShowMainTab);
}

void TabController::ShowDailyTab() {
  if (!_isDailyActive) OnTaskSwitch();
}

void TabController::ShowMainTab() {
  if (_isDailyActive) OnTaskSwitch();
}

// Flips without a check; ShowDailyTab and ShowMainTab are what ignore a press on the tab already
// shown.
void TabController::OnTaskSwitch() {
  _isDailyActive = !_isDailyActive;
  UpdateTasksPanels();
}

engine::Async<> TabController::UpdateTasksPanels() {
  // Kept as a local because the member can change during the waits below; the comparison after
  // them detects that.
  const bool daily = _isDailyActive;
  if (_dailyTasksObject) _dailyTasksObject->SetActive(daily);
  if (_dailyTaskGroup) _dailyTaskGroup->GetSceneObject().SetActive(daily);
  if (_mainTasksObject) _mainTasksObject->SetActive(!daily);
  if (_mainTasksGroup) _mainTasksGroup->GetSceneObject().SetActive(!daily);
  // The shown tab's button takes its selected look; a selection group over the two drops the other's.
  if (Button* shown = daily ? _switchDailyTasksButton.Get() : _switchMainTasksButton.Get()) shown->Select();
  if (!_mainObject) co_return;
  engine::Transform& transform = _mainObject->GetTransform();
  glm::vec3 position = transform.LocalPosition();
  // Only the height is reset, so a tab does not open where the previous one had been moved to.
  position.y = 0;
  transform.SetLocalPosition(position);
  // The rows of a first opening are still being fetched; their layout is up to date the frame after they arrive.
  TasksController* controller = daily ? _dailyTaskController.Get() : _mainTaskController.Get();
  TasksContainer* container = controller ? controller->Container() : nullptr;
  if (container && container->IsFetching()) {
    // The condition holds a Ref rather than a raw pointer, so the wait also ends if the container
    // goes away.
    engine::Ref<TasksContainer> watched = container;
    co_await engine::WaitUntil([watched] { return !watched || !watched->IsFetching(); }, WhileEnabled());
  }
  co_await engine::NextFrame(WhileEnabled());
  if (daily != _isDailyActive) co_return;  // a later switch sizes the panel for its own tab
  engine::LayoutGroup* group = daily ? _dailyTaskGroup.Get() : _mainTasksGroup.Get();
  // Looked up after the waits, since the main object tested earlier may be gone by now.
  engine::Rect* rect = _mainObject ? _mainObject->GetComponent<engine::Rect>() : nullptr;
  engine::Rect* groupRect = group ? group->GetSceneObject().GetComponent<engine::Rect>() : nullptr;
  // The panel takes the height of the shown group: a group 840 high makes it 840 high.
  if (rect && groupRect) rect->SetSize(1, groupRect->Size().y);
}

}  // namespace game
DESCRIBE_ASSET_CONTRACTS(TaskContainer, game::TaskContainer);
