#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/assets/assets_provider.h"

namespace game {

/// Obtains results for contracts from the provider of their class.
class IAssetsService : public virtual engine::Described {
 public:
  virtual engine::Async<engine::Object*> GetAsset(ContractPtr contract, engine::Ref<engine::Transform> container,
                                                  ProgressCallback progress, const AssetKind* kind) = 0;
  virtual void RevokeAsset(const ContractPtr& contract) = 0;

  template <typename T>
  engine::Async<T*> GetAsset(ContractPtr contract, engine::Ref<engine::Transform> container = {},
                             ProgressCallback progress = {}) {
    engine::Object* result =
        co_await GetAsset(std::move(contract), std::move(container), std::move(progress), &AssetKind::Of<T>());
    co_return dynamic_cast<T*>(result);
  }
};

/// Picks the provider by the contract's class: the one registered for that class, else for its nearest listed base.
class AssetsService final : public IAssetsService {
  DESCRIBED(AssetsService);

 public:
  using ProviderPtr = std::shared_ptr<IAssetsProvider>;

  /// Throws when two providers serve the same contract class.
  explicit AssetsService(const std::vector<ProviderPtr>& providers);

  /// The provider for the contract, or null. A lookup through a base class caches the contract's class.
  IAssetsProvider* GetAssetsProvider(const IAssetsContract<>& contract);
  engine::Async<engine::Object*> GetAsset(ContractPtr contract, engine::Ref<engine::Transform> container,
                                          ProgressCallback progress, const AssetKind* kind) override;
  void RevokeAsset(const ContractPtr& contract) override;
  using IAssetsService::GetAsset;

  /// The contract classes known so far, in insertion order.
  std::vector<const engine::TypeInfo*> Keys() const;

 private:
  // In insertion order: the providers' own classes, then classes cached by lookups.
  std::vector<std::pair<const engine::TypeInfo*, ProviderPtr>> _assetsProviders;
};

}  // namespace game
