#pragma once
#include <map>
#include <string>
#include <vector>

#include "framework/assets/assets_provider.h"

namespace game {

/// Serves catalogue templates: loads, instantiates under an inactive holder, injects before any of the instance's
/// code runs, hands out, pools released instances per asset and frees them through the catalogue on revoke.
class CatalogInstantiateProvider : public AssetsProvider<CatalogInstantiateContract<>> {
  DESCRIBED(CatalogInstantiateProvider);

 public:
  using Contract = std::shared_ptr<CatalogInstantiateContract<>>;

  void Construct(engine::Resolver& resolver);
  engine::Async<engine::Object*> ProvideAsset(ContractPtr contract, engine::Ref<engine::Transform> container,
                                              ProgressCallback progress, const AssetKind* kind) override;
  void ReleaseAsset(const ContractPtr& contract) override;

  /// The pool of an asset, released earliest first; null when no poolable request named it yet.
  const std::vector<engine::Ref<IAssetInstance>>* Pool(const std::string& assetGUID) const;
  /// The contracts waiting for their instances to come back before they are done, in revoke order.
  const std::vector<Contract>* ReleaseQueue(const std::string& assetGUID) const;

 protected:
  virtual void OnReleasedAssetInstanceHandler(IAssetInstance* instance);
  virtual engine::Async<engine::Object*> GetAsset(Contract contract, engine::Ref<engine::Transform> container,
                                                  ProgressCallback progress, const AssetKind* kind);
  virtual engine::Async<engine::Object*> InstantiateAsset(Contract contract, engine::Ref<engine::Transform> container,
                                                          ProgressCallback progress, const AssetKind* kind);

 private:
  static engine::SceneObject* GetTemplateAsSceneObject(engine::Object* object);
  static engine::SceneObject& GetOrCreateKeptAliveHolder();
  static engine::Transform& GetOrCreateInactiveTemplateParent();

  std::map<std::string, std::vector<engine::Ref<IAssetInstance>>> _assetsInstances;
  std::map<Contract, std::vector<engine::Ref<engine::SceneObject>>> _assetsObjects;
  std::map<std::string, std::vector<Contract>> _assetsContractsReleaseQueue;
  engine::Resolver* _objectResolver = nullptr;

  // Shared by every provider object: the instance parent that survives scene loads, and the inactive parent in the
  // active scene under which active templates are injected. Both read as empty once their object is gone.
  /// The two holders, shared by every provider of the running engine (and gone with it).
  struct Holders {
    engine::Ref<engine::SceneObject> dontDestroyContainer;
    engine::Ref<engine::SceneObject> disabledIndestructibleSceneObject;
  };
  static Holders& SharedHolders();
};

}  // namespace game
