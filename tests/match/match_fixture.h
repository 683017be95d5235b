#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/scene/world.h"
#include "framework/assets/assets_manager.h"
#include "framework/assets/catalog_instantiate_provider.h"
#include "framework/assets/catalog_load_provider.h"
#include "framework/assets/object_instantiate_provider.h"
#include "framework/factories/factories_config.h"
#include "framework/factories/factories_manager.h"
#include "match/devices/device.h"
#include "match/devices/devices_factory.h"
#include "match/projectiles/projectiles_factory.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game::testing {

/// The units engine on the match test content, with the items registry and the device and projectile factories.
class MatchTest : public ::testing::Test {
 protected:
  MatchTest() {
    scene = &engine.world().CreateScene("Main");
    catalogProvider->Construct(container);
    objectProvider->Construct(container);
    assetsManager.Construct(service);
    container.RegisterInstance(&assetsManager);
    container.Register<ItemsManager>().WithParameter("itemsConfig", &Load<ItemsConfig>("configs/items"));
    container.Register<FactoriesManager>().WithParameter("config", &Load<FactoriesConfig>("configs/factories"));
    factories = container.Get<FactoriesManager>();
    devices = factories->GetFactory<DevicesFactory>();
    projectiles = factories->GetFactory<ProjectilesFactory>();
  }

  /// A shooter at the origin aiming at `aim`, holding a freshly spawned pistol.
  Unit& MakeShooter(glm::vec3 aim) {
    engine::SceneObject& object = Instantiate("templates/shooter");
    Unit& unit = *object.GetComponent<Unit>();
    engine::SceneObject& aimPoint = engine.world().CreateObject("Aim");
    aimPoint.GetTransform().SetPosition(aim);
    unit.GetAttribute<VariablesTag, LocalTargetTransformAttribute>()->SetValue(&aimPoint.GetTransform());
    Device* pistol = Finish(devices->SpawnDevice("pistol", &object.GetTransform()));
    unit.GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(pistol);
    return unit;
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
  }
  template <typename T>
  T* Finish(engine::Async<T*> task) {
    for (int i = 0; i < 20 && !task.IsDone(); ++i) Frames();
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() ? task.Result() : nullptr;
  }
  engine::SceneObject& Instantiate(const std::string& templateId) {
    return engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>(templateId), nullptr, scene);
  }
  /// Every projectile handed out by the asset service, active or pooled (not the templates' prototypes).
  std::vector<Projectile*> AllProjectiles() {
    std::vector<Projectile*> all, found;
    for (const auto& s : engine.world().Scenes())
      for (const auto& root : s->Roots()) root->GetComponentsInChildren<Projectile>(all, true);
    for (Projectile* p : all)
      if (!p->AssetGUID().empty()) found.push_back(p);
    return found;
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
  engine::Engine engine{{.seed = 1,
                         .contentDir = (std::filesystem::path(__FILE__).parent_path() / "content").string(),
                         .dataDir = ::testing::TempDir()}};
  engine::Scene* scene = nullptr;
  FactoriesManager* factories = nullptr;
  DevicesFactory* devices = nullptr;
  ProjectilesFactory* projectiles = nullptr;
};

}  // namespace game::testing
