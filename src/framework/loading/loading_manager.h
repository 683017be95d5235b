#pragma once
#include <string>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/loading/loading_config.h"
#include "framework/loading/loading_services.h"

namespace engine {
class Scene;
}

namespace game {

class AssetsManager;

/// Loads groups of scenes behind the loading screen. At start-up it loads the basic group, which stays for the run,
/// then routes to the main menu or, until the gameplay tutorial is passed, to the tutorial.
class LoadingManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(LoadingManager);

 public:
  /// The tutorial sequence whose completion sends start-up to the main menu.
  static constexpr const char* GameplayTutorial = "GameplayTutorial";

  void Construct(LoadingConfig& loadingConfig, ILoadingScreenProvider& loadingScreens, AssetsManager& assetsManager,
                 ITutorialProgress& tutorialProgress, ITutorialWeapon& tutorialWeapon);
  /// Starts the boot sequence and returns at its first wait.
  void Initialize() override;

  /// Loads one group; completes once the loading screen has been hidden. A load asked for while one runs is
  /// ignored and completes at once.
  engine::Async<> Load(LoadingData* loadingData);
  engine::Async<> LoadMainMenu();
  engine::Async<> LoadTutorial();
  /// Unloads the group's scenes whose stay flag is cleared, one after another.
  static engine::Async<> Unload(const LoadingData& loadingData);

  bool IsLoading() const { return _isLoading; }
  const LoadingData* CurrentLoadingData() const { return _loadingData.Get(); }

 private:
  engine::Async<> Boot();
  static engine::Async<> UnloadScenes(std::vector<std::string> ids);
  engine::Async<> Run(engine::Ref<LoadingData> loadingData);
  /// Loads one scene, failing with the catalogue's error; `progress` is told the load's own fraction each frame.
  static engine::Async<engine::Scene*> LoadScene(const LoadingParameters& parameters,
                                                 std::function<void(float)> progress);

  LoadingConfig* _loadingConfig = nullptr;
  ILoadingScreenProvider* _loadingScreens = nullptr;
  AssetsManager* _assetsManager = nullptr;
  ITutorialProgress* _tutorialProgress = nullptr;
  ITutorialWeapon* _tutorialWeapon = nullptr;
  std::unique_ptr<LoadingData> _launchData;    // the group of a scene asked for at launch
  engine::Ref<LoadingData> _loadingData;       // the group loaded last by Load; never the basic group
  engine::Ref<ILoadingScreen> _loadingScreen;  // shown by the last Load, or none
  bool _isLoading = false;
};

}  // namespace game
