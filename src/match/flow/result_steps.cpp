/*
 * Closes a match with its result: raises the level, shows the win, lose or tutorial screen, and
 * settles the reward. The screen steps share one base, which holds the managers, shows the screen
 * and remembers it for Release. Each takes its amount from the first part of the level's reward;
 * the win step grants it, the lose step takes it away, and the tutorial step only displays it. The
 * win step counts on the level having been raised before it runs.
 */
#include "match/flow/result_steps.h"

#include <stdexcept>
#include <string>

#include "economy/inventories/inventories_manager.h"
#include "economy/rewards/rewards.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/core/describe.h"
#include "framework/loading/loading_manager.h"
#include "match/analytics/analytics_manager.h"
#include "progression/levels/levels_manager.h"
#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"
#include "ui/results/result_screens.h"

namespace game {

namespace {
std::string LevelName(int level) { return "Level " + std::to_string(level); }
}  // namespace

engine::Async<bool> IncreaseLevelBehaviour::Execute(engine::CancelSource*) {
  _levelsManager->IncreaseLevel();
  co_return true;
}

void ResultScreenBehaviour::Construct(LoadingManager&, UiManager& uiManager, AnalyticsManager& analyticsManager,
                                      RewardsManager& rewardsManager, LevelsManager& levelsManager,
                                      InventoriesManager& inventoriesManager) {
  _uiManager = &uiManager;
  _analyticsManager = &analyticsManager;
  _rewardsManager = &rewardsManager;
  _levelsManager = &levelsManager;
  _inventoriesManager = &inventoriesManager;
}

void ResultScreenBehaviour::Release() {
  if (ResultScreen* screen = _screen.Get()) _uiManager->HideUiElement(*screen);
}

// Defined here and not in the header, so a step that shows a new screen type belongs in this file.
template <typename T>
engine::Async<ResultScreen*> ResultScreenBehaviour::ShowScreen() {
  T* screen = co_await _uiManager->ShowUiElement<T>(UiNames::ScreensLayer);
  if (!screen)
    throw std::runtime_error(fmt::format("[{}] the UI manager gave no {}", Type().Name(), engine::TypeOf<T>().Name()));
  // Stored before the caller looks up the reward, so if that lookup throws, Release can still hide
  // the screen.
  _screen = screen;
  co_return screen;
}

std::shared_ptr<ItemReward> ResultScreenBehaviour::FirstPart(int level, bool isWin) const {
  auto reward = _rewardsManager->GetLevelReward(level, isWin);
  // An empty reward and a first part of another type both end as null and throw below; parts after
  // the first are not looked at.
  auto first = reward->Rewards().empty() ? nullptr : std::dynamic_pointer_cast<ItemReward>(reward->Rewards().front());
  if (!first)
    throw std::runtime_error(
        fmt::format("[{}] the reward of level {} does not begin with an item reward", Type().Name(), level));
  return first;
}

engine::Async<bool> LoadWinScreenBehaviour::Execute(engine::CancelSource*) {
  ResultScreen* screen = co_await ShowScreen<WinScreen>();
  // The level just won is one below the current one: after winning level 4 the current level is 5,
  // and the reward and the analytics must both use 4.
  const int level = _levelsManager->CurrentLevel() - 1;
  auto reward = FirstPart(level, true);
  screen->Initialize(static_cast<float>(reward->Amount()));
  _analyticsManager->FinishLevel(LevelName(level), true);
  _rewardsManager->TryReceive(reward);  // the item handler grants at once
  co_return true;
}

engine::Async<bool> LoadLoseScreenBehaviour::Execute(engine::CancelSource*) {
  ResultScreen* screen = co_await ShowScreen<LoseScreen>();
  const int level = _levelsManager->CurrentLevel();
  auto reward = FirstPart(level, false);
  const int32_t held = _inventoriesManager->GetItemAmount(reward->ItemId());
  // Caps the loss at what is held. With an amount of 50, holding 80 loses 50, while holding 30
  // loses 30 and leaves 0 instead of -20.
  const int32_t loss = held - reward->Amount() >= 0 ? reward->Amount() : held;
  screen->Initialize(static_cast<float>(loss));
  _analyticsManager->FinishLevel(LevelName(level), false);
  // Taking away is a reward with a negative amount, for the same item and the same figure the
  // screen shows.
  _rewardsManager->TryReceive(std::make_shared<ItemReward>(reward->ItemId(), -loss));
  co_return true;
}

// Uses the current level as it stands, so it expects to run before any raise. It neither grants
// the reward nor reports the level as finished.
engine::Async<bool> LoadWinTutorialScreenBehaviour::Execute(engine::CancelSource*) {
  ResultScreen* screen = co_await ShowScreen<WinTutorialScreen>();
  screen->Initialize(static_cast<float>(FirstPart(_levelsManager->CurrentLevel(), true)->Amount()));
  co_return true;
}

}  // namespace game

DESCRIBE(game::IncreaseLevelBehaviour, game::IGameplayBehaviour, NAMESPACE("Gameplay"), INJECT(Construct));
// Construct is marked for injection here on the base; the three screen steps below add no INJECT
// of their own.
DESCRIBE(game::ResultScreenBehaviour, game::IGameplayBehaviour, NAMESPACE("Gameplay"), INJECT(Construct));
DESCRIBE(game::LoadWinScreenBehaviour, game::ResultScreenBehaviour, NAMESPACE("Gameplay"));
DESCRIBE(game::LoadLoseScreenBehaviour, game::ResultScreenBehaviour, NAMESPACE("Gameplay"));
DESCRIBE(game::LoadWinTutorialScreenBehaviour, game::ResultScreenBehaviour, NAMESPACE("Gameplay"));
