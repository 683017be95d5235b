#pragma once
#include <map>
#include <string>
#include <vector>

#include "framework/assets/assets_provider.h"

namespace game {

/// Serves template objects held in memory: copies them, injects each copy after it is made, and pools copies per
/// template object.
class ObjectInstantiateProvider final : public AssetsProvider<ObjectInstantiateContract<>> {
  DESCRIBED(ObjectInstantiateProvider);

 public:
  using Contract = std::shared_ptr<ObjectInstantiateContract<>>;

  void Construct(engine::Resolver& resolver);
  engine::Async<engine::Object*> ProvideAsset(ContractPtr contract, engine::Ref<engine::Transform> container,
                                              ProgressCallback progress, const AssetKind* kind) override;
  void ReleaseAsset(const ContractPtr& contract) override;

  /// The pool key of a template object: its identity, the same for every contract holding that object.
  static std::string TemplateKey(const engine::Object& assetObject);
  const std::vector<engine::Ref<IAssetInstance>>* Pool(const std::string& key) const;

 private:
  void OnReleasedAssetInstanceHandler(IAssetInstance* instance);
  engine::Object* GetAsset(const Contract& contract, engine::Transform* container, const AssetKind& kind);
  engine::Object* InstantiateAsset(const Contract& contract, engine::Transform* container, const AssetKind& kind);

  std::map<std::string, std::vector<engine::Ref<IAssetInstance>>> _assetsInstances;
  std::map<Contract, std::vector<engine::Ref<engine::Object>>> _assetsObjects;
  std::map<std::string, std::vector<Contract>> _assetsContractsReleaseQueue;
  engine::Resolver* _objectResolver = nullptr;
};

}  // namespace game
