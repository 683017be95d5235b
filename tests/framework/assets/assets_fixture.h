#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/assets/assets_manager.h"
#include "framework/assets/catalog_instantiate_provider.h"
#include "framework/assets/catalog_load_provider.h"
#include "framework/assets/object_instantiate_provider.h"

namespace assets_test {

/// What the recording components saw, in order: "inject", "awake", "enable", "disable", "child inject".
inline std::vector<std::string> journal;

/// A pooled instance that records its injection and hooks.
class RecordingInstance final : public game::SceneObjectInstance {
  DESCRIBED(RecordingInstance);

 public:
  void Construct(engine::Resolver&) {
    ++injections;
    journal.push_back("inject");
  }
  int injections = 0;
  /// Hands itself back from its own enable hook once.
  bool releaseOnEnable = false;

 protected:
  void Awake() override { journal.push_back("awake"); }
  void Enable() override {
    journal.push_back("enable");
    if (releaseOnEnable) Release();
  }
  void Disable() override { journal.push_back("disable"); }
};

/// A plain component on a child, to see that the whole tree is injected.
class RecordingChild final : public engine::Component {
  DESCRIBED(RecordingChild);

 public:
  void Construct(engine::Resolver&) { journal.push_back("child inject"); }
};

using RecordingContract = game::CatalogInstantiateContract<RecordingInstance>;
using PlainContract = game::CatalogInstantiateContract<engine::SceneObject>;
using ChildContract = game::CatalogInstantiateContract<RecordingChild>;

inline std::string ContentDir() {
  return std::filesystem::absolute(std::filesystem::path(__FILE__).parent_path() / "content").string();
}

/// An engine on the test content with the three providers constructed and a service and manager over them.
class AssetsTest : public testing::Test {
 protected:
  AssetsTest() {
    journal.clear();
    engine::Log::ResetCounts();
    main = &engine.world().CreateScene("Main");
    catalogProvider->Construct(container);
    objectProvider->Construct(container);
    manager.Construct(service);
  }
  ~AssetsTest() override { std::filesystem::remove_all(dataDir); }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
  }
  /// Pumps frames until the task ends (a few at most) and returns its result.
  template <typename T>
  T* Finish(engine::Async<T*> task) {
    for (int i = 0; i < 20 && !task.IsDone(); ++i) Frames();
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() ? task.Result() : nullptr;
  }
  template <typename T>
  T* Get(const game::ContractPtr& contract, engine::Transform* container = nullptr) {
    return Finish(manager.GetAsset<T>(contract, container));
  }
  engine::SceneObject& CreateContainer(const std::string& name, glm::vec3 position = {}) {
    engine::SceneObject& o = engine.world().CreateObject(name);
    o.GetTransform().SetLocalPosition(position);
    return o;
  }

  std::string dataDir = (std::filesystem::temp_directory_path() / "duel-assets-test").string();
  engine::Engine engine{{.seed = 1, .contentDir = ContentDir(), .dataDir = dataDir}};
  engine::Scene* main = nullptr;
  engine::Container container;
  std::shared_ptr<game::CatalogInstantiateProvider> catalogProvider =
      std::make_shared<game::CatalogInstantiateProvider>();
  std::shared_ptr<game::CatalogLoadProvider> loadProvider = std::make_shared<game::CatalogLoadProvider>();
  std::shared_ptr<game::ObjectInstantiateProvider> objectProvider = std::make_shared<game::ObjectInstantiateProvider>();
  game::AssetsService service{{catalogProvider, loadProvider, objectProvider}};
  game::AssetsManager manager;
};

}  // namespace assets_test
