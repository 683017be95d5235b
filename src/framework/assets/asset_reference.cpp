/*
 * Loads one catalogue asset through the current engine, builds objects from it and gives it back.
 * Instantiate depends on the operation kept by LoadAssetAsync having succeeded.
 */
#include "framework/assets/asset_reference.h"

#include "engine/core/engine.h"
#include "engine/scene/world.h"

namespace game {

const engine::OperationPtr& AssetReference::LoadAssetAsync() {
  _operation = engine::Engine::Current().catalogue().LoadAsync(_assetGUID);
  return _operation;
}

engine::SceneObject* AssetReference::Instantiate(engine::SceneObject* parent) const {
  if (!_operation || !_operation->Succeeded()) return nullptr;
  auto* source = _operation->ResultAs<engine::Template>();
  if (!source) return nullptr;
  engine::Engine& engine = engine::Engine::Current();
  // A parent decides the placement, so the active scene is passed only when there is none.
  return &engine.catalogue().Instantiate(*source, parent, parent ? nullptr : engine.world().ActiveScene());
}

void AssetReference::ReleaseInstance(engine::SceneObject& instance) const {
  engine::Engine::Current().world().Destroy(instance);
}

void AssetReference::ReleaseAsset() {
  if (!_operation) return;
  // A load that has not succeeded is only forgotten; the catalogue is not told.
  if (_operation->Succeeded()) engine::Engine::Current().catalogue().Release(_assetGUID);
  _operation.reset();
}

}  // namespace game
