/*
 * Dispatches rewards to the handler of their class, and computes what a finished level pays. The
 * service refuses a missing reward before it looks for a handler, and treats a class without
 * handler as a plain failure. The manager builds level rewards from the configuration but does not
 * grant them in doing so; the caller receives a list to pass on. The installers register the
 * service, the handlers and the manager, which takes the service by its interface.
 */
#include "economy/rewards/rewards_manager.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace game {
namespace {

/// A computed reward as an amount, cut towards zero and held to the 32-bit range.
int32_t ToAmount(double value) {
  // Converting NaN to an integer is undefined in C++, and NaN would also slip through both
  // comparisons below, so it is handled first.
  if (std::isnan(value)) return 0;
  // An out-of-range conversion is undefined too, so the limits are applied while the value is
  // still a double, which represents both 32-bit limits exactly.
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  // The cast drops the fraction: 82.5 becomes 82 and -2.7 becomes -2.
  return static_cast<int32_t>(value);
}

/// A missing reward is a set-up error: it is reported and refused, never looked into.
bool IsMissing(const std::shared_ptr<IReward>& reward, const char* operation) {
  // Returns true for a null pointer, so callers must leave at once, before they dereference the
  // reward.
  if (reward) return false;
  engine::Log::Error("[RewardsService] {} was given no reward", operation);
  return true;
}

}  // namespace

void RewardsService::Construct(std::vector<IRewardHandler*> rewardHandlers) {
  // Handlers are dereferenced without a test, so the list must hold no null; the installer filters
  // empty slots out.
  for (IRewardHandler* handler : rewardHandlers) {
    _rewardHandlers.Add(handler->RewardType(), handler);
    handler->Initialize();
  }
}

std::shared_ptr<IRewardStatus> RewardsService::GetRewardStatus(std::shared_ptr<IReward> reward) {
  if (IsMissing(reward, "GetRewardStatus")) return nullptr;
  // The lookup is a statement of its own, so the reward has been read before the next line moves
  // the pointer away.
  IRewardHandler* handler = GetRewardHandler(*reward);
  return handler ? handler->GetRewardStatus(std::move(reward)) : nullptr;
}

engine::Async<bool> RewardsService::CanReceive(std::shared_ptr<IReward> reward) {
  if (IsMissing(reward, "CanReceive")) return engine::Async<bool>::FromResult(false);
  IRewardHandler* handler = GetRewardHandler(*reward);
  return handler ? handler->CanReceive(std::move(reward)) : engine::Async<bool>::FromResult(false);
}

// Neither CanReceive nor IsGrantable is consulted here; a caller that wants a check before
// granting makes it itself.
engine::Async<bool> RewardsService::TryReceive(std::shared_ptr<IReward> reward) {
  if (IsMissing(reward, "TryReceive")) return engine::Async<bool>::FromResult(false);
  IRewardHandler* handler = GetRewardHandler(*reward);
  return handler ? handler->TryReceive(std::move(reward)) : engine::Async<bool>::FromResult(false);
}

bool RewardsService::IsGrantable(const std::shared_ptr<IReward>& reward) {
  // Unlike the other operations this one logs nothing for a missing reward, since it is a question
  // and not an attempt.
  if (!reward) return false;
  IRewardHandler* handler = GetRewardHandler(*reward);
  if (!handler || !handler->IsGrantable(*reward)) return false;
  // ComplexRewardHandler keeps the default IsGrantable, which is always true, so the parts are
  // examined here. The recursion covers nested lists, and one bad or empty part refuses the whole.
  // A list without parts passes.
  if (const auto* complex = dynamic_cast<const ComplexReward*>(reward.get()))
    for (const auto& part : complex->Rewards())
      if (!IsGrantable(part)) return false;
  return true;
}

void RewardsManager::Construct(IRewardsService& rewardsService, RewardsConfig& rewardsConfig) {
  _rewardsService = &rewardsService;
  _rewardsConfig = &rewardsConfig;
}

std::shared_ptr<ComplexReward> RewardsManager::GetLevelReward(int32_t level, bool isWin) const {
  // The configuration must provide a basic reward, as it is dereferenced here. Its amount grows
  // linearly from level 1, where the factor is exactly 1: with a modifier of 0.25 and an amount of
  // 100, level 3 gives (0.25 * 2 + 1) * 100 = 150.
  const ItemReward& basic = *_rewardsConfig->BasicReward();
  // Single precision throughout, as the balance was tuned with.
  const float f =
      (_rewardsConfig->LevelModifier() * static_cast<float>(level - 1) + 1.0f) * static_cast<float>(basic.Amount());
  std::vector<std::shared_ptr<IReward>> parts;
  if (!isWin) {
    // A loss pays 55 percent of the level's amount and no extras. The 150 of level 3 becomes 82.5
    // and is cut to 82.
    parts.push_back(std::make_shared<ItemReward>(basic.ItemId(), ToAmount(static_cast<double>(f) * 0.55)));
    return std::make_shared<ComplexReward>(std::move(parts));
  }
  parts.push_back(std::make_shared<ItemReward>(basic.ItemId(), ToAmount(f)));
  // The first test covers a level without an entry, the second an entry that holds no list. In
  // both cases the win pays just the basic part.
  if (const auto* extra = _rewardsConfig->GetLevelRewards().Find(level); extra && *extra)
    for (const auto& reward : (*extra)->Rewards()) parts.push_back(reward);
  // The list is new on each call, but the extra parts are the configuration's own objects.
  // Changing an amount in one of them would change it for later wins as well.
  return std::make_shared<ComplexReward>(std::move(parts));
}

void RewardsServiceInstaller::Install(engine::Container& builder) {
  builder.Register<RewardsService>().As<IRewardsService>();
}

void RewardsManagerInstaller::Install(engine::Container& builder) {
  // The container gets raw pointers while _rewardHandlers keeps the ownership, so the handlers
  // must outlive their use through the container.
  for (const auto& handler : _rewardHandlers)
    if (handler) builder.RegisterInstance<IRewardHandler>(handler.get());
  builder.Register<RewardsManager>().AsEntryPoint().WithParameter("rewardsConfig", _rewardsConfig.Get());
}

// ComplexRewardHandler needs the rewards manager, which needs the service, which needs the
// handlers. Registering finished handler objects and injecting them separately here lets that
// circle close.
void RewardsManagerInstaller::Construct(engine::Resolver& objectResolver) {
  for (const auto& handler : _rewardHandlers)
    if (handler) objectResolver.Inject(*handler);
}

}  // namespace game

DESCRIBE(game::RewardsConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Rewards"),
         EDITOR_FIELD(_levelRewards), EDITOR_FIELD(_basicReward), EDITOR_FIELD(_levelModifier));
DESCRIBE(game::RewardsService, engine::Object, NAMESPACE("Services.Rewards"), INJECT(Construct),
         INTERFACE(game::IRewardsService));
// The name "rewardsConfig" is the one the installer passes to WithParameter, so both strings have
// to change together.
DESCRIBE(game::RewardsManager, engine::Object, NAMESPACE("Implementations.Rewards"),
         INJECT(Construct, "rewardsService", "rewardsConfig"));
DESCRIBE(game::RewardsServiceInstaller, game::Installer, NAMESPACE("Implementations.Rewards"));
DESCRIBE(game::RewardsManagerInstaller, game::Installer, NAMESPACE("Implementations.Rewards"),
         EDITOR_FIELD(_rewardHandlers), EDITOR_FIELD(_rewardsConfig), INJECT(Construct));
