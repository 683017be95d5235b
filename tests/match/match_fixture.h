#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/scene/world.h"
#include "framework/factories/factories_config.h"
#include "framework/factories/factories_manager.h"
#include "match/devices/device.h"
#include "match/devices/devices_factory.h"
#include "match/projectiles/projectiles_factory.h"
#include "support/asset_service_test.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game::testing {

/// The units engine on the match test content, with the items registry and the device and projectile factories.
class MatchTest : public AssetServiceTest {
 protected:
  MatchTest() : AssetServiceTest((std::filesystem::path(__FILE__).parent_path() / "content").string()) {
    container.RegisterInstance(&assetsManager);
    container.Register<ItemsManager>().WithParameter("itemsConfig", &Load<ItemsConfig>("configs/items"));
    container.Register<FactoriesManager>().WithParameter("config", &Load<FactoriesConfig>("configs/factories"));
    factories = container.Get<FactoriesManager>();
    devices = factories->GetFactory<DevicesFactory>();
    projectiles = factories->GetFactory<ProjectilesFactory>();
  }

  /// A shooter at the origin aiming at `aim`, holding a freshly spawned device of the item (a pistol by default).
  Unit& MakeShooter(glm::vec3 aim, const std::string& itemId = "pistol") {
    engine::SceneObject& object = Instantiate("templates/shooter");
    Unit& unit = *object.GetComponent<Unit>();
    engine::SceneObject& aimPoint = engine.world().CreateObject("Aim");
    aimPoint.GetTransform().SetPosition(aim);
    unit.GetAttribute<VariablesTag, LocalTargetTransformAttribute>()->SetValue(&aimPoint.GetTransform());
    Device* device = Finish(devices->SpawnDevice(itemId, &object.GetTransform()));
    unit.GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(device);
    return unit;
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

  FactoriesManager* factories = nullptr;
  DevicesFactory* devices = nullptr;
  ProjectilesFactory* projectiles = nullptr;
};

}  // namespace game::testing
