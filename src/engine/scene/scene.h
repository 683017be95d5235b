#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// A loaded scene: the roots of its object trees, in authored order.
class Scene {
 public:
  explicit Scene(std::string name, std::string assetId = {}) : _name(std::move(name)), _assetId(std::move(assetId)) {}
  ~Scene();

  const std::string& Name() const { return _name; }
  /// The catalogue id it was loaded from (empty for scenes made in code).
  const std::string& AssetId() const { return _assetId; }
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
  /// A root by name, or an object below one by a path of names separated by "/".
  SceneObject* Find(std::string_view path) const;
  bool IsUnloading() const { return _unloading; }

 private:
  friend class World;
  friend class SceneObject;
  std::string _name;
  std::string _assetId;
  std::vector<std::unique_ptr<SceneObject>> _roots;
  bool _unloading = false;
};

}  // namespace engine
