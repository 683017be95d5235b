/*
 * Gives each child view its own part of the reward, matched by index, where the base container
 * would hand one record to all children.
 */
#include "ui/data/complex_reward_container.h"

#include "economy/rewards/rewards.h"

DESCRIBE(game::ComplexRewardContainer, game::BaseDataContainer, NAMESPACE("Implementations.UI"));

namespace game {

void ComplexRewardContainer::Initialize(IData* data) {
  auto* reward = dynamic_cast<ComplexReward*>(data);
  if (!reward) return;
  _lastData = reward;
  const auto& parts = reward->Rewards();
  for (size_t i = 0; i < _views.size(); ++i) {
    AbstractDataView* view = _views[i].Get();
    // A gone view still uses up its index, so its part is skipped and not moved to the next view.
    if (!view) continue;
    if (i < parts.size()) {
      view->SetActive(true);
      view->Initialize(dynamic_cast<IData*>(parts[i].get()));
    } else {
      view->SetActive(false);
    }
  }
}

}  // namespace game
