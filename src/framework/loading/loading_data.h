#pragma once
#include <memory>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/describe.h"
#include "framework/assets/asset_reference.h"
#include "framework/assets/contracts.h"
#include "framework/attributes/attributable.h"
#include "framework/composition/scriptable_node_object.h"

namespace game {

/// How a scene joins the loaded ones: replacing all of them, or beside them.
enum class LoadSceneMode { Single, Additive };

/// One scene of a loading group.
class LoadingParameters final : public engine::Described {
  DESCRIBED(LoadingParameters);

 public:
  LoadingParameters() = default;
  LoadingParameters(std::string sceneId, game::LoadSceneMode mode, bool isActive, bool isUnloadable)
      : _assetReference(std::move(sceneId)), _loadSceneMode(mode), _isActive(isActive), _isUnloadable(isUnloadable) {}

  const AssetReference& AssetReference() const { return _assetReference; }
  game::LoadSceneMode LoadSceneMode() const { return _loadSceneMode; }
  /// The scene becomes the active scene once loaded.
  bool IsActive() const { return _isActive; }
  /// The scene stays loaded when its group is unloaded.
  bool IsUnloadable() const { return _isUnloadable; }

 private:
  game::AssetReference _assetReference;  // the scene's content id
  game::LoadSceneMode _loadSceneMode = game::LoadSceneMode::Single;
  bool _isActive = false;
  bool _isUnloadable = false;
};

/// A group of scenes loaded together, with the templates to load before them.
class LoadingData final : public ScriptableNodeObject, public IData {
  DESCRIBED(LoadingData);

 public:
  const std::vector<game::LoadingParameters>& LoadingParameters() const { return _loadingParameters; }
  /// A group of one scene, loaded beside the basic ones and made active.
  static std::unique_ptr<LoadingData> ForScene(std::string sceneId);

  /// Templates of scene objects loaded before the scenes, in list order, and kept until the next group load, so that
  /// what the group spawns early costs no read of content.
  std::vector<std::shared_ptr<CatalogLoadContract<>>> PreloadContracts;

 private:
  std::vector<game::LoadingParameters> _loadingParameters;  // in load order
};

}  // namespace game

template <>
struct engine::EnumNames<game::LoadSceneMode> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<game::LoadSceneMode, const char*> kValues[] = {
      {game::LoadSceneMode::Single, "Single"}, {game::LoadSceneMode::Additive, "Additive"}};
};
