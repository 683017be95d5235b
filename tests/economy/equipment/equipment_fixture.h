#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/equipment/equipments_manager.h"
#include "economy/inventories/inventories_manager.h"
#include "engine/scene/scene_object.h"
#include "framework/database/database_manager.h"
#include "support/engine_test.h"

namespace game::testing {

/// The equipment with the services it needs, installed from scope data as the bootstrap scene holds it, over small
/// content: the items "map" and "compass" (each with a device), "rock" (no device), "vest" (20 health, 3 damage and
/// a material) and "plate" (50 health); the default inventory "Player" starts with one map and one compass. The
/// player's slots start as the map in hand and no armour, saved under "Equipments".
class EquipmentTest : public EngineTest {
 protected:
  EquipmentTest() : EngineTest(TestContent("economy/equipment/content")) {}
  // Pooled devices hand themselves back to the asset service while the world is torn down, so it goes first.
  ~EquipmentTest() override { world().Clear(); }

  void Start(const std::string& equipmentsConfig = "configs/equipments") {
    installers.clear();
    const std::string equipmentsInstaller =
        R"({"$type": "EquipmentsManagerInstaller", "_equipmentsConfig": ")" + equipmentsConfig + R"("})";
    for (const char* json : {
             R"({"$type": "DatabaseManagerInstaller", "_databaseConfig": "configs/database"})",
             R"({"$type": "FactoriesInstaller", "_config": "configs/factories"})",
             R"({"$type": "AssetsManagerInstaller"})",
             R"({"$type": "AssetsServiceInstaller", "_assetsProviders": [{"$type": "CatalogInstantiateProvider"},
                 {"$type": "CatalogLoadProvider"}, {"$type": "ObjectInstantiateProvider"}]})",
             R"({"$type": "ItemsManagerInstaller", "_itemsConfig": "configs/items"})",
             R"({"$type": "InventoriesManagerInstaller", "_inventoriesConfig": "configs/inventories"})",
             equipmentsInstaller.c_str(),
         }) {
      AddInstaller(installers, json);
    }
    container = std::make_unique<engine::Container>();
    InstallAndBuild(*container, installers);
  }

  /// Lets the delayed writes land, then starts a new run that reads them.
  void Restart() {
    Step(12);
    container.reset();
    Start();
  }

  /// A template's instance, injected before any of its hooks run, then prepared by `prepare` and made active.
  engine::SceneObject& Spawn(const std::string& templateId,
                             const std::function<void(engine::SceneObject&)>& prepare = {}) {
    return SpawnInjected(templateId, *container, prepare);
  }

  EquipmentsManager& equipments() { return *container->Get<EquipmentsManager>(); }
  InventoriesManager& inventories() { return *container->Get<InventoriesManager>(); }

  std::vector<std::unique_ptr<Installer>> installers;
  std::unique_ptr<engine::Container> container;
};

}  // namespace game::testing
