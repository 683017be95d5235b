/*
 * Builds the texts of item and list rewards and replaces the reward an attribute holds. Attributes
 * store shared pointers, so replacing a reward changes what is pointed to and leaves the old
 * object as it was.
 */
#include "economy/rewards/rewards.h"

#include "fmt/format.h"

namespace game {

// An item id of "wood" with amount 5 gives "Item reward: wood 5"; a negative amount keeps its
// sign.
std::string ItemReward::Text() const { return fmt::format("Item reward: {0} {1}", _itemId, _amount); }

std::string ComplexReward::Text() const {
  std::string text;
  // Empty entries are skipped. Two item parts run together, as in "Item reward: wood 5Item reward:
  // stone 2".
  for (const auto& reward : _rewards)
    if (reward) text += reward->Text();
  return text;
}

void RewardAttribute::SetValue(std::shared_ptr<IReward> reward) {
  // Identity decides, not content. Changing the amount inside the held reward and setting it again
  // therefore announces nothing.
  if (reward == _value) return;
  _value = std::move(reward);
  // Raised after the assignment, so listeners read the new reward.
  TriggerChanges();
}

void RewardAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const RewardAttribute*>(attribute);
  // A null attribute or one of another class changes nothing and stays silent.
  if (!other) return;
  // Both attributes now point to one object: a SetAmount on it shows through either of them.
  _value = other->_value;
  TriggerChanges();
}

}  // namespace game

DESCRIBE(game::IReward, engine::Described, NAMESPACE("Services.Rewards"));
DESCRIBE(game::IRewardStatus, engine::Described, NAMESPACE("Services.Rewards"));
DESCRIBE(game::IRewardHandler, engine::Described, NAMESPACE("Services.Rewards"));
DESCRIBE(game::IRewardsService, engine::Described, NAMESPACE("Services.Rewards"));
DESCRIBE(game::ItemReward, game::IReward, FIELD(_itemId), FIELD(_amount), SAVABLE("Implementations.Rewards"),
         INTERFACE(game::IData));
DESCRIBE(game::TokenReward, game::IReward, FIELD(_tokenId), SAVABLE("Implementations.Rewards"), INTERFACE(game::IData));
DESCRIBE(game::CaseReward, game::IReward, FIELD(_caseId), SAVABLE("Implementations.Rewards"), INTERFACE(game::IData));
DESCRIBE(game::ComplexReward, game::IReward, FIELD(_rewards), SAVABLE("Implementations.Rewards"),
         INTERFACE(game::IData));
DESCRIBE(game::CaseRewardStatus, game::IRewardStatus, NAMESPACE("Implementations.Rewards"), INTERFACE(game::IData));
DESCRIBE(game::RewardAttribute, game::IAttribute, FIELD(_value), SAVABLE("Implementations.Rewards"));
