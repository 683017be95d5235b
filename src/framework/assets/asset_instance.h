#pragma once
#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace game {

/// An object that the asset service hands out and takes back.
class IAssetInstance : public virtual engine::Described {
 public:
  /// The key of the pool the instance belongs to, written by the provider that made it.
  virtual const std::string& AssetGUID() const = 0;
  virtual void SetAssetGUID(std::string guid) = 0;
  virtual engine::SceneObject& AssetObject() = 0;
  /// Raised with the instance when its user hands it back.
  virtual engine::Event<IAssetInstance*>& OnReleased() = 0;
};

/// Base of the game's pooled scene components. Users hand an instance back with Release(), never by destroying it.
class SceneObjectInstance : public engine::Component, public IAssetInstance {
  DESCRIBED(SceneObjectInstance);

 public:
  const std::string& AssetGUID() const override { return _guid; }
  void SetAssetGUID(std::string guid) override { _guid = std::move(guid); }
  engine::SceneObject& AssetObject() override { return GetSceneObject(); }
  engine::Event<IAssetInstance*>& OnReleased() override { return _onReleased; }

  /// Hands the instance back to whoever subscribed. An override that cleans up calls this last.
  virtual void Release();

 private:
  engine::Event<IAssetInstance*> _onReleased;
  std::string _guid;
};

}  // namespace game
