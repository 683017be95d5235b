#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "economy/handler_registry.h"
#include "economy/rewards/rewards.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/utilities/ordered_map.h"

namespace game {

/// The reward of a finished match: a basic item amount growing with the level, and extra rewards per level won.
class RewardsConfig final : public ScriptableNodeObject {
  DESCRIBED(RewardsConfig);

 public:
  using LevelRewards = OrderedMap<int32_t, std::shared_ptr<ComplexReward>>;

  const LevelRewards& GetLevelRewards() const { return _levelRewards; }
  const std::shared_ptr<ItemReward>& BasicReward() const { return _basicReward; }
  float LevelModifier() const { return _levelModifier; }

 private:
  LevelRewards _levelRewards;  // level number to the extra rewards for winning it
  std::shared_ptr<ItemReward> _basicReward = std::make_shared<ItemReward>();
  float _levelModifier = 0;  // growth of the basic amount per level, as a fraction of it
};

/// Picks the handler registered for a reward's class. A reward without handler has no status and is refused; no
/// reward at all is logged as an error and refused the same way.
class RewardsService final : public engine::Object, public IRewardsService {
  DESCRIBED(RewardsService);

 public:
  /// Every registered handler in registration order; each is initialized right after it is added.
  void Construct(std::vector<IRewardHandler*> rewardHandlers);

  /// The reward must not be null.
  IRewardHandler* GetRewardHandler(const IReward& reward) { return _rewardHandlers.Find(reward.Type()); }
  std::shared_ptr<IRewardStatus> GetRewardStatus(std::shared_ptr<IReward> reward) override;
  engine::Async<bool> CanReceive(std::shared_ptr<IReward> reward) override;
  engine::Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;
  bool IsGrantable(const std::shared_ptr<IReward>& reward) override;

 private:
  HandlerRegistry<IRewardHandler> _rewardHandlers;
};

/// The one way the game grants anything, and the reward of a finished match.
class RewardsManager final : public engine::Object {
  DESCRIBED(RewardsManager);

 public:
  void Construct(IRewardsService& rewardsService, RewardsConfig& rewardsConfig);

  std::shared_ptr<IRewardStatus> GetRewardStatus(std::shared_ptr<IReward> reward) {
    return _rewardsService->GetRewardStatus(std::move(reward));
  }
  engine::Async<bool> CanReceive(std::shared_ptr<IReward> reward) {
    return _rewardsService->CanReceive(std::move(reward));
  }
  engine::Async<bool> TryReceive(std::shared_ptr<IReward> reward) {
    return _rewardsService->TryReceive(std::move(reward));
  }
  bool IsGrantable(const std::shared_ptr<IReward>& reward) { return _rewardsService->IsGrantable(reward); }
  /// A new reward: on a win the basic part for the level, then the level's extra parts (the configured objects
  /// themselves); on a loss the basic part alone, at 0.55 of the win's. The loss amount is positive: the caller
  /// takes it away by granting its negation.
  std::shared_ptr<ComplexReward> GetLevelReward(int32_t level, bool isWin) const;

 private:
  IRewardsService* _rewardsService = nullptr;
  RewardsConfig* _rewardsConfig = nullptr;
};

/// Registers the rewards service as a single instance, also as its interface.
class RewardsServiceInstaller final : public Installer {
  DESCRIBED(RewardsServiceInstaller);

 public:
  void Install(engine::Container& builder) override;
};

/// Registers each configured reward handler, then the rewards manager with "rewardsConfig".
class RewardsManagerInstaller final : public Installer {
  DESCRIBED(RewardsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
  /// Passes injection on to the handlers.
  void Construct(engine::Resolver& objectResolver);

 private:
  std::vector<std::shared_ptr<IRewardHandler>> _rewardHandlers;
  engine::Ref<RewardsConfig> _rewardsConfig;
};

}  // namespace game
