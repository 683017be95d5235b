#pragma once
#include "economy/rewards/rewards.h"

namespace game {

class InventoriesManager;
class ItemsManager;
class RewardsManager;
class TokensManager;

/// Adds an item reward's amount to the default inventory, whatever its sign.
class ItemRewardHandler : public RewardHandler<ItemReward> {
  DESCRIBED(ItemRewardHandler);

 public:
  void Construct(InventoriesManager& inventoriesManager, ItemsManager& itemsManager);

  void Initialize() override {}
  /// Not supported.
  std::shared_ptr<IRewardStatus> GetRewardStatus(std::shared_ptr<IReward> reward) override;
  /// Not supported.
  engine::Async<bool> CanReceive(std::shared_ptr<IReward> reward) override;
  engine::Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;

 private:
  InventoriesManager* _inventoriesManager = nullptr;
  ItemsManager* _itemsManager = nullptr;
};

/// Registers one of a token reward's token.
class TokenRewardHandler : public IRewardHandler {
  DESCRIBED(TokenRewardHandler);

 public:
  void Construct(TokensManager& tokensManager) { _tokensManager = &tokensManager; }

  const engine::TypeInfo& RewardType() const override { return engine::TypeOf<TokenReward>(); }
  void Initialize() override {}
  std::shared_ptr<IRewardStatus> GetRewardStatus(std::shared_ptr<IReward>) override { return nullptr; }
  engine::Async<bool> CanReceive(std::shared_ptr<IReward>) override { return engine::Async<bool>::FromResult(true); }
  engine::Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;

 private:
  TokensManager* _tokensManager = nullptr;
};

/// Grants a list of rewards part by part through the rewards manager.
class ComplexRewardHandler : public IRewardHandler {
  DESCRIBED(ComplexRewardHandler);

 public:
  void Construct(RewardsManager& rewardsManager) { _rewardsManager = &rewardsManager; }

  const engine::TypeInfo& RewardType() const override { return engine::TypeOf<ComplexReward>(); }
  void Initialize() override {}
  std::shared_ptr<IRewardStatus> GetRewardStatus(std::shared_ptr<IReward>) override { return nullptr; }
  /// Every part in order; the first that cannot be received ends the check.
  engine::Async<bool> CanReceive(std::shared_ptr<IReward> reward) override;
  /// Grants every part in order (the list itself is skipped where it holds itself); false when any part failed.
  engine::Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;

 private:
  RewardsManager* _rewardsManager = nullptr;
};

}  // namespace game
