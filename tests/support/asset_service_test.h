#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/assets/assets_manager.h"
#include "framework/assets/catalog_instantiate_provider.h"
#include "framework/assets/catalog_load_provider.h"
#include "framework/assets/object_instantiate_provider.h"

namespace game::testing {

/// An engine on a test content folder with the asset service wired by hand, a scene and helpers to make objects.
class AssetServiceTest : public ::testing::Test {
 protected:
  explicit AssetServiceTest(std::string contentDir)
      : engine({.seed = 1, .contentDir = std::move(contentDir), .dataDir = ::testing::TempDir()}) {
    scene = &engine.world().CreateScene("Main");
    catalogProvider->Construct(container);
    objectProvider->Construct(container);
    assetsManager.Construct(service);
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
  }
  /// Pumps frames until the task ends and returns its result.
  template <typename T>
  T* Finish(engine::Async<T*> task) {
    for (int i = 0; i < 20 && !task.IsDone(); ++i) Frames();
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() ? task.Result() : nullptr;
  }
  engine::SceneObject& Instantiate(const std::string& templateId) {
    return engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>(templateId), nullptr, scene);
  }
  template <typename T>
  T& Load(const std::string& id) {
    return engine.catalogue().LoadNow<T>(id);
  }

  engine::Container container;
  std::shared_ptr<CatalogInstantiateProvider> catalogProvider = std::make_shared<CatalogInstantiateProvider>();
  std::shared_ptr<CatalogLoadProvider> loadProvider = std::make_shared<CatalogLoadProvider>();
  std::shared_ptr<ObjectInstantiateProvider> objectProvider = std::make_shared<ObjectInstantiateProvider>();
  AssetsService service{{catalogProvider, loadProvider, objectProvider}};
  AssetsManager assetsManager;
  // Last, so it goes first: pooled objects hand themselves back to the service while the world is torn down.
  engine::Engine engine;
  engine::Scene* scene = nullptr;
};

}  // namespace game::testing
