/*
 * Loads scene groups as coroutines that share one running flag. Boot loads the basic scenes
 * without a screen, picks one group and hands it to Load, which turns away overlapping requests
 * and passes the rest to Run. Run shows the screen, unloads the previous group, readies the
 * templates, loads the scenes in list order and hides the screen. Construct has to come before
 * Initialize, because Boot uses the injected pointers unchecked.
 */
#include "framework/loading/loading_manager.h"

#include <stdexcept>

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/assets/assets_manager.h"
#include "framework/composition/launch.h"

DESCRIBE(game::LoadingManager, engine::Object, NAMESPACE("Implementations.Loading"),
         INJECT(Construct, "loadingConfig"));

namespace game {

namespace {
/// Clears the running flag however a load ends.
class LoadingFlag {
 public:
  explicit LoadingFlag(bool& flag) : _flag(flag) { _flag = true; }
  // A copy's destructor would clear the flag while the first guard still stands.
  LoadingFlag(const LoadingFlag&) = delete;
  ~LoadingFlag() { _flag = false; }

 private:
  bool& _flag;
};
}  // namespace

void LoadingManager::Construct(LoadingConfig& loadingConfig, ILoadingScreenProvider& loadingScreens,
                               AssetsManager& assetsManager, ITutorialProgress& tutorialProgress,
                               ITutorialWeapon& tutorialWeapon) {
  // Only addresses are kept, so these services have to outlive the manager.
  _loadingConfig = &loadingConfig;
  _loadingScreens = &loadingScreens;
  _assetsManager = &assetsManager;
  _tutorialProgress = &tutorialProgress;
  _tutorialWeapon = &tutorialWeapon;
}

void LoadingManager::Initialize() { Boot(); }

// The basic scenes bypass Load, so _loadingData never records their group and Run has no cause to
// unload it.
engine::Async<> LoadingManager::Boot() {
  if (LoadingData* basics = _loadingConfig->BasicsLoadingData()) {
    for (const LoadingParameters& parameters : basics->LoadingParameters()) {
      engine::Scene* scene = co_await LoadScene(parameters, {});
      if (parameters.IsActive()) engine::Engine::Current().world().SetActiveScene(scene);
    }
  }
  // A scene asked for at launch takes the place of the menu or the tutorial.
  LaunchRequest& launch = engine::Engine::Current().Local<LaunchRequest>();
  if (LoadingData* group = launch.group.Get()) {
    // The group pointer is already read out; the reset keeps the request from being served twice.
    launch = {};
    Load(group);
  } else if (!launch.scene.empty()) {
    // The member owns the group, which has to outlast this call: Load takes a bare pointer and
    // later loads read the group again to unload it.
    _launchData = LoadingData::ForScene(std::exchange(launch.scene, {}));
    Load(_launchData.get());
  } else if (_tutorialProgress->IsTutorialSequenceCompleted(GameplayTutorial)) {
    LoadMainMenu();
  } else {
    _tutorialWeapon->SelectTutorialWeapon();
    LoadTutorial();
  }
}

engine::Async<> LoadingManager::LoadMainMenu() { return Load(_loadingConfig->InitialLoadingData()); }

engine::Async<> LoadingManager::LoadTutorial() { return Load(_loadingConfig->TutorLoadingData()); }

engine::Async<> LoadingManager::Load(LoadingData* loadingData) {
  if (!loadingData) return engine::Async<>::Completed();
  // Run raises the flag before its first wait, so a second Load in the same frame is refused too.
  if (_isLoading) {
    engine::Log::Warning("[LoadingManager] A scene group is loading already; the new load is ignored.");
    return engine::Async<>::Completed();
  }
  return Run(loadingData);
}

engine::Async<> LoadingManager::Run(engine::Ref<LoadingData> loadingData) {
  // The guard lives in the coroutine's frame and so holds the flag across each wait.
  LoadingFlag loading(_isLoading);
  ILoadingScreen* screen = co_await _loadingScreens->ShowLoadingScreen();
  // The screen may be null; loading then goes on, and progress and hiding are skipped.
  _loadingScreen = screen;
  // Has to precede the preload loop, or it would revoke this group's own templates.
  _assetsManager->RevokeQueuedContracts();
  if (const LoadingData* previous = _loadingData.Get()) co_await Unload(*previous);
  // Recorded before the scenes load, so that a group that fails halfway is still unloaded by the
  // next Run; UnloadScenes skips those of its scenes that never arrived.
  _loadingData = loadingData;

  // A template's scene object is its prototype, which lives under an inactive holder: activating it runs none of
  // its code.
  for (const auto& contract : loadingData->PreloadContracts) {
    _assetsManager->EnqueueContract(contract);
    engine::SceneObject* object = co_await _assetsManager->GetAsset<engine::SceneObject>(contract);
    if (!object) throw std::runtime_error("A preloaded template of the scene group yielded no object");
    object->SetActive(true);
  }

  const auto& scenes = loadingData->LoadingParameters();
  const float n = static_cast<float>(scenes.size());
  for (size_t i = 0; i < scenes.size(); ++i) {
    auto report = [this, i, n](float p) {
      // Each scene fills an equal share: with 4 scenes, the third (i = 2) at half gives 2/4 +
      // 0.5/4 = 0.625. An empty group never gets here, so n is not 0.
      if (ILoadingScreen* shown = _loadingScreen.Get()) shown->SetProgress(static_cast<float>(i) / n + p / n);
    };
    engine::Scene* scene = co_await LoadScene(scenes[i], report);
    // With several scenes flagged active, the last in the list ends up active.
    if (scenes[i].IsActive()) engine::Engine::Current().world().SetActiveScene(scene);
  }

  // Unscaled time lets this half second pass even while game time is stopped.
  co_await engine::Delay(0.5, engine::TimeKind::Unscaled);
  if (ILoadingScreen* shown = _loadingScreen.Get()) _loadingScreens->HideLoadingScreen(*shown);
  // From here the player sees the group; tools time the start-up by this line.
  if (const LoadingData* shown = loadingData.Get()) {
    std::string ids;
    for (const LoadingParameters& parameters : shown->LoadingParameters())
      ids += " " + parameters.AssetReference().AssetGUID();
    engine::Log::Info("[LoadingManager] Shown:{}", ids);
  }
}

engine::Async<engine::Scene*> LoadingManager::LoadScene(const LoadingParameters& parameters,
                                                        std::function<void(float)> progress) {
  const std::string id = parameters.AssetReference().AssetGUID();
  const bool additive = parameters.LoadSceneMode() == LoadSceneMode::Additive;
  engine::OperationPtr load = engine::Engine::Current().catalogue().LoadScene(id, additive);
  while (!load->IsDone()) {
    if (progress) progress(load->Percent());
    co_await engine::NextFrame();
  }
  // A failed load also counts as done and leaves the loop, so success is tested separately.
  if (!load->Succeeded()) throw std::runtime_error("Failed to load scene " + id + ": " + load->Error());
  // A load that ends within a frame never reports its own progress: its share of the bar fills as it ends.
  if (progress) progress(1);
  co_return load->ResultScene();
}

// Not a coroutine itself: the ids are copied out before any wait, so the group need not outlive
// the call while its scenes unload.
engine::Async<> LoadingManager::Unload(const LoadingData& loadingData) {
  std::vector<std::string> ids;
  for (const LoadingParameters& parameters : loadingData.LoadingParameters())
    if (!parameters.IsUnloadable()) ids.push_back(parameters.AssetReference().AssetGUID());
  return UnloadScenes(std::move(ids));
}

engine::Async<> LoadingManager::UnloadScenes(std::vector<std::string> ids) {
  for (const std::string& id : ids) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Scene* scene = engine.world().FindSceneByAsset(id);
    if (!scene) continue;
    engine::OperationPtr unload = engine.catalogue().UnloadScene(*scene);
    co_await unload->Wait();
  }
}

}  // namespace game
