#pragma once
#include <memory>
#include <vector>

#include "framework/assets/assets_service.h"

namespace game {

/// The front of the asset service that all users call. Contracts whose results belong to the current scene group are
/// enqueued here and revoked together at the next scene-group load.
class AssetsManager final : public virtual engine::Described {
  DESCRIBED(AssetsManager);

 public:
  void Construct(IAssetsService& assetsService) { _assetsService = &assetsService; }

  /// The result for the contract under `container` (empty: the contract's own container).
  template <typename T>
  engine::Async<T*> GetAsset(ContractPtr contract, engine::Ref<engine::Transform> container = {}) {
    return _assetsService->GetAsset<T>(std::move(contract), std::move(container));
  }
  /// Loads what the contract names without instantiating it; null for contracts that name nothing to load. For an
  /// instantiate contract the load contract over T must be described (DESCRIBE_ASSET_CONTRACTS).
  template <typename T>
  engine::Async<T*> PreloadAsset(ContractPtr contract) {
    if (auto instantiate = std::dynamic_pointer_cast<CatalogInstantiateContract<>>(contract))
      return _assetsService->GetAsset<T>(std::make_shared<CatalogLoadContract<T>>(instantiate->Reference()));
    if (std::dynamic_pointer_cast<CatalogLoadContract<>>(contract)) return _assetsService->GetAsset<T>(contract);
    return engine::Async<T*>::FromResult(nullptr);
  }
  void RevokeAsset(const ContractPtr& contract) { _assetsService->RevokeAsset(contract); }
  /// Queues the contract for the next RevokeQueuedContracts, once however often it is enqueued.
  void EnqueueContract(const ContractPtr& contract);
  /// Revokes the queued contracts in the order they were first enqueued, then empties the queue.
  void RevokeQueuedContracts();

  size_t QueuedCount() const { return _assetsToRevoke.size(); }

 private:
  IAssetsService* _assetsService = nullptr;
  std::vector<ContractPtr> _assetsToRevoke;  // a set kept in enqueue order
};

}  // namespace game
