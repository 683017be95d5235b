/*
 * Grants item, token and list rewards. Item and token rewards go directly to their managers and
 * finish at once, while a list is a coroutine that sends each part back through the rewards
 * manager, so that every part reaches the handler for its own class. Granting does not ask
 * CanReceive first, and nothing is taken back when a later part fails.
 */
#include "economy/rewards/reward_handlers.h"

#include <stdexcept>

#include "economy/inventories/inventories_manager.h"
#include "economy/items/items_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/core/cancel.h"
#include "engine/core/log.h"
#include "progression/tokens/tokens_manager.h"

namespace game {

void ItemRewardHandler::Construct(InventoriesManager& inventoriesManager, ItemsManager& itemsManager) {
  _inventoriesManager = &inventoriesManager;
  _itemsManager = &itemsManager;
}

// Throws at the call itself instead of returning null as the other two handlers do.
std::shared_ptr<IRewardStatus> ItemRewardHandler::GetRewardStatus(std::shared_ptr<IReward>) {
  throw std::logic_error("the status of an item reward is not implemented");
}

// Because this throws, checking a list that reaches an item part ends in the exception and not in
// an answer. Granting does not pass through here.
engine::Async<bool> ItemRewardHandler::CanReceive(std::shared_ptr<IReward>) {
  throw std::logic_error("checking an item reward is not implemented");
}

engine::Async<bool> ItemRewardHandler::TryReceive(std::shared_ptr<IReward> reward) {
  auto* item = dynamic_cast<ItemReward*>(reward.get());
  if (!item) return engine::Async<bool>::FromResult(false);
  // The amount goes on unchecked and the answer is true in any case: an amount of -3 is passed as
  // -3.
  _inventoriesManager->AddItem(item->ItemId(), item->Amount());
  return engine::Async<bool>::FromResult(true);
}

engine::Async<bool> TokenRewardHandler::TryReceive(std::shared_ptr<IReward> reward) {
  auto* token = dynamic_cast<TokenReward*>(reward.get());
  if (!token) return engine::Async<bool>::FromResult(false);
  // A token reward carries no amount, so the count is fixed at one; two registrations take two
  // rewards.
  _tokensManager->RegisterToken(token->TokenId(), 1);
  return engine::Async<bool>::FromResult(true);
}

engine::Async<bool> ComplexRewardHandler::CanReceive(std::shared_ptr<IReward> reward) {
  auto complex = std::dynamic_pointer_cast<ComplexReward>(reward);
  if (!complex) co_return true;
  // A copy of the list: a part's check may run on after a later frame.
  const std::vector<std::shared_ptr<IReward>> parts = complex->Rewards();
  // Parts are awaited one after another, so those behind the first refusal are not asked. An empty
  // list answers true.
  for (const auto& part : parts)
    if (!co_await _rewardsManager->CanReceive(part)) co_return false;
  co_return true;
}

engine::Async<bool> ComplexRewardHandler::TryReceive(std::shared_ptr<IReward> reward) {
  auto complex = std::dynamic_pointer_cast<ComplexReward>(reward);
  if (!complex) co_return false;
  // A copy of the list: a part's grant may run on after a later frame.
  const std::vector<std::shared_ptr<IReward>> parts = complex->Rewards();
  // Starts as true and can only turn false, so an empty list counts as received.
  bool allReceived = true;
  for (const auto& part : parts) {
    // Granting a list that is its own entry would call this method again without end. Skipped
    // entries do not make the result false.
    if (!part || part == complex) continue;
    // A part that fails or throws does not stop the later parts; the whole answers false.
    try {
      // With three parts of which the second fails, the first and third are still granted and the
      // answer is false.
      if (!co_await _rewardsManager->TryReceive(part)) allReceived = false;
    } catch (const engine::Cancelled&) {
      // Cancellation must leave the loop and not be logged as one failed part, so its clause
      // stands before the general one. Parts already granted stay granted.
      throw;
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
      allReceived = false;
    }
  }
  co_return allReceived;
}

}  // namespace game

DESCRIBE(game::ItemRewardHandler, game::IRewardHandler, SAVABLE("Implementations.Rewards"), INJECT(Construct));
DESCRIBE(game::TokenRewardHandler, game::IRewardHandler, SAVABLE("Implementations.Rewards"), INJECT(Construct));
DESCRIBE(game::ComplexRewardHandler, game::IRewardHandler, SAVABLE("Implementations.Rewards"), INJECT(Construct));
