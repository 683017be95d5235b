#include "framework/assets/catalog_load_provider.h"

#include "engine/content/asset.h"

DESCRIBE(game::CatalogLoadProvider, game::IAssetsProvider, NAMESPACE("Implementations.Assets"));

namespace game {

namespace {
/// The loaded asset as the class asked for. A template asked for as a scene object, or as one of its components,
/// gives its prototype (or the prototype's component), the object that stands for it.
engine::Object* AsAsked(engine::Object* asset, const AssetKind& kind) {
  if (engine::Object* same = kind.cast(asset)) return same;
  auto* source = dynamic_cast<engine::Template*>(asset);
  if (!source) return nullptr;
  engine::SceneObject& prototype = source->Prototype();
  return kind.isSceneObject ? &prototype : kind.component(prototype);
}
}  // namespace

engine::Async<engine::Object*> CatalogLoadProvider::ProvideAsset(ContractPtr anyContract,
                                                                 engine::Ref<engine::Transform> container,
                                                                 ProgressCallback progress, const AssetKind* kind) {
  auto contract = std::dynamic_pointer_cast<CatalogLoadContract<>>(anyContract);
  if (!contract) co_return nullptr;
  AssetReference& reference = contract->Reference();
  const std::string guid = reference.AssetGUID();

  if (auto recorded = _assetsOperationHandles.find(guid); recorded != _assetsOperationHandles.end()) {
    engine::OperationPtr load = recorded->second;
    co_await load->Wait();
    engine::Object* result = AsAsked(load->Result(), *kind);
    contract->SetAssetObject(result);
    co_return result;
  }
  if (!contract->AssetObject()) {
    // Recorded before any wait, so that a request in the same frame shares this load.
    engine::OperationPtr load = reference.LoadAssetAsync();
    _assetsOperationHandles[guid] = load;
    for (;;) {
      if (load->IsDone()) {
        // A failed load ends here too: null is stored and returned.
        engine::Object* result = AsAsked(load->Result(), *kind);
        contract->SetAssetObject(result);
        co_return result;
      }
      if (progress) progress(load->Percent());
      co_await engine::NextFrame();
    }
  }
  co_return AsAsked(contract->AssetObject(), *kind);
}

void CatalogLoadProvider::ReleaseAsset(const ContractPtr& anyContract) {
  auto contract = std::dynamic_pointer_cast<CatalogLoadContract<>>(anyContract);
  if (!contract) return;
  contract->SetAssetObject(nullptr);
  _assetsOperationHandles.erase(contract->Reference().AssetGUID());
  contract->Reference().ReleaseAsset();
}

}  // namespace game
