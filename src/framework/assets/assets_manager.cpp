#include "framework/assets/assets_manager.h"

#include <algorithm>

#include "engine/core/log.h"

DESCRIBE(game::AssetsManager, engine::Described, NAMESPACE("Implementations.Assets"), INJECT(Construct));

namespace game {

void AssetsManager::EnqueueContract(const ContractPtr& contract) {
  if (std::find(_assetsToRevoke.begin(), _assetsToRevoke.end(), contract) == _assetsToRevoke.end())
    _assetsToRevoke.push_back(contract);
}

void AssetsManager::RevokeQueuedContracts() {
  // Taken out first, so that the queue ends empty even when one revoke fails.
  std::vector<ContractPtr> queued = std::move(_assetsToRevoke);
  _assetsToRevoke.clear();
  for (const ContractPtr& contract : queued) {
    try {
      RevokeAsset(contract);
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
    }
  }
}

}  // namespace game
