#pragma once
#include <map>
#include <string>

#include "framework/assets/assets_provider.h"

namespace game {

/// Serves catalogue assets to load without instantiating: one load per asset, shared by every contract naming it,
/// and the loaded object kept in the contract until the contract is revoked.
class CatalogLoadProvider final : public AssetsProvider<CatalogLoadContract<>> {
  DESCRIBED(CatalogLoadProvider);

 public:
  engine::Async<engine::Object*> ProvideAsset(ContractPtr contract, engine::Ref<engine::Transform> container,
                                              ProgressCallback progress, const AssetKind* kind) override;
  void ReleaseAsset(const ContractPtr& contract) override;

  bool IsRecorded(const std::string& assetGUID) const { return _assetsOperationHandles.count(assetGUID) != 0; }

 private:
  std::map<std::string, engine::OperationPtr> _assetsOperationHandles;
};

}  // namespace game
