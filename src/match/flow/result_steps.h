#pragma once
#include <memory>

#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "match/flow/gameplay_behaviour.h"

namespace game {

class AnalyticsManager;
class InventoriesManager;
class ItemReward;
class LevelsManager;
class LoadingManager;
class ResultScreen;
class RewardsManager;
class UiManager;

/// Raises the player's level by one; in the win list it comes before the win screen.
class IncreaseLevelBehaviour final : public IGameplayBehaviour {
  DESCRIBED(IncreaseLevelBehaviour);

 public:
  void Construct(LevelsManager& levelsManager) { _levelsManager = &levelsManager; }
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  LevelsManager* _levelsManager = nullptr;
};

/// What the three result steps share: their services, the screen they showed and hiding it when released.
class ResultScreenBehaviour : public IGameplayBehaviour {
  DESCRIBED(ResultScreenBehaviour);

 public:
  void Construct(LoadingManager& loadingManager, UiManager& uiManager, AnalyticsManager& analyticsManager,
                 RewardsManager& rewardsManager, LevelsManager& levelsManager, InventoriesManager& inventoriesManager);
  void Initialize() override {}
  void Release() override;

 protected:
  /// Shows the screen of `T` on the screens' layer and keeps it; fails when none is handed back.
  template <typename T>
  engine::Async<ResultScreen*> ShowScreen();
  /// The first part of a level reward, which must be an item reward.
  std::shared_ptr<ItemReward> FirstPart(int level, bool isWin) const;

  engine::Ref<ResultScreen> _screen;  // shown by the last run
  InventoriesManager* _inventoriesManager = nullptr;
  UiManager* _uiManager = nullptr;
  RewardsManager* _rewardsManager = nullptr;
  LevelsManager* _levelsManager = nullptr;
  AnalyticsManager* _analyticsManager = nullptr;
};

/// Shows the win screen with the reward of the level just won, reports the win and grants that reward. The level
/// has been raised already, so the level won is the current one less one.
class LoadWinScreenBehaviour final : public ResultScreenBehaviour {
  DESCRIBED(LoadWinScreenBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
};

/// Shows the lose screen with what the loss costs, at most what the player holds; reports the loss and takes it.
class LoadLoseScreenBehaviour final : public ResultScreenBehaviour {
  DESCRIBED(LoadLoseScreenBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
};

/// Shows the tutorial's win screen with the current level's win reward; grants and reports nothing.
class LoadWinTutorialScreenBehaviour final : public ResultScreenBehaviour {
  DESCRIBED(LoadWinTutorialScreenBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
};

}  // namespace game
