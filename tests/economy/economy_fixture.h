#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/inventories/inventories_manager.h"
#include "economy/items/items_manager.h"
#include "economy/purchases/purchases.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/scene/scene_object.h"
#include "framework/database/database_manager.h"
#include "progression/tokens/tokens_manager.h"
#include "support/engine_test.h"

namespace game::testing {

/// Subscribes a plain function object to an event.
template <typename E, typename F>
void Listen(E& event, F function) {
  event.Subscribe(E::Handler::FromFunction(std::move(function)));
}

/// The economy's managers in a container of their own, installed from scope data the way the bootstrap scene holds
/// it, over small content: the items "stars" and "gems" (and "plain", which has no id), a default inventory
/// "Player" starting with 100 stars, and the token "key".
class EconomyTest : public EngineTest {
 protected:
  EconomyTest() {
    folder.WriteContent("configs/database", R"({"$type": "DatabaseConfig", "_providingDelay": 0.1})");
    folder.WriteContent("items/stars", Definition("stars"));
    folder.WriteContent("items/gems", Definition("gems"));
    folder.WriteContent("items/plain", R"({"$type": "ItemData", "_attributes": []})");
    folder.WriteContent("configs/items",
                        R"({"$type": "ItemsConfig", "_itemsDatas": ["items/stars", "items/plain", "items/gems"]})");
    folder.WriteContent("configs/inventories", R"({
      "$type": "InventoriesConfig", "_inventoryDatabaseKey": "Inventories", "_inventoryDefaultId": "Player",
      "_initialItems": {"Player": [{"DataId": "stars", "Amount": 100}, {"DataId": "", "Amount": 5}]}})");
    folder.WriteContent("tokens/key", R"({"$type": "Token", "_id": "key"})");
    folder.WriteContent("configs/tokens", R"({"$type": "TokensConfig", "_tokensDatabaseKey": "Tokens",
      "_tokens": ["tokens/key"]})");
    folder.WriteContent("configs/rewards", R"({"$type": "RewardsConfig",
      "_basicReward": {"$type": "ItemReward", "_itemId": "stars", "_amount": 100}, "_levelModifier": 0.1,
      "_levelRewards": {"2": {"$type": "ComplexReward", "_rewards": [
        {"$type": "ItemReward", "_itemId": "gems", "_amount": 1},
        {"$type": "TokenReward", "_tokenId": "key"}]}}})");
  }

  static std::string Definition(const std::string& id) {
    return R"({"$type": "ItemData", "_attributes": [{"Key": {"$type": "StaticsTag"},
               "Value": [{"$type": "IdAttribute", "_value": ")" +
           id + R"("}]}]})";
  }

  /// Installs and starts the managers. Reward and price handlers default to the game's lists.
  void Start(const std::string& rewardHandlers = R"([{"$type": "ItemRewardHandler"}, {"$type": "TokenRewardHandler"},
                                                     {"$type": "ComplexRewardHandler"}])",
             const std::string& priceHandlers = R"([{"$type": "ItemPriceHandler"}, {"$type": "VoidPriceHandler"}])") {
    for (const std::string& json : {
             std::string(R"({"$type": "DatabaseManagerInstaller", "_databaseConfig": "configs/database"})"),
             std::string(R"({"$type": "RewardsServiceInstaller"})"),
             std::string(R"({"$type": "PurchasesServiceInstaller"})"),
             std::string(R"({"$type": "ItemsManagerInstaller", "_itemsConfig": "configs/items"})"),
             std::string(R"({"$type": "InventoriesManagerInstaller", "_inventoriesConfig": "configs/inventories"})"),
             std::string(R"({"$type": "TokensManagerInstaller", "_tokensConfig": "configs/tokens"})"),
             R"({"$type": "RewardsManagerInstaller", "_rewardsConfig": "configs/rewards", "_rewardHandlers": )" +
                 rewardHandlers + "}",
             R"({"$type": "PurchasesManagerInstaller", "_priceHandlers": )" + priceHandlers + "}",
         }) {
      Install(json);
    }
    for (const std::string& json : moreInstallers) Install(json);
    container = std::make_unique<engine::Container>();
    InstallAndBuild(*container, installers);
  }

  /// Drains the writes and drops the managers, so that Start builds them again over the same saves.
  void Restart() {
    Settle();
    container.reset();
    installers.clear();
  }

  void Install(const std::string& json) { AddInstaller(installers, json); }

  /// Scene objects go before the managers they refer to.
  ~EconomyTest() override { world().Clear(); }

  /// A template's instance, injected by the container before any of its hooks run, then active.
  engine::SceneObject& Spawn(const std::string& templateId) { return SpawnInjected(templateId, *container); }

  InventoriesManager& inventories() { return *container->Get<InventoriesManager>(); }
  RewardsManager& rewards() { return *container->Get<RewardsManager>(); }
  PurchasesManager& purchases() { return *container->Get<PurchasesManager>(); }
  TokensManager& tokens() { return *container->Get<TokensManager>(); }
  ItemsManager& items() { return *container->Get<ItemsManager>(); }

  /// Runs past the save database's delay, writes drained.
  void Settle() { Step(12); }

  /// What spawning items and units needs on top of the economy: the asset service and manager, the factories
  /// ("configs/factories"), the units ("configs/units") and the offers ("configs/offers").
  static std::vector<std::string> SpawningInstallers() {
    return {R"({"$type": "AssetsManagerInstaller"})",
            R"({"$type": "AssetsServiceInstaller", "_assetsProviders": [{"$type": "CatalogInstantiateProvider"},
               {"$type": "CatalogLoadProvider"}, {"$type": "ObjectInstantiateProvider"}]})",
            R"({"$type": "FactoriesInstaller", "_config": "configs/factories"})",
            R"({"$type": "UnitsManagerInstaller", "_unitsConfig": "configs/units"})",
            R"({"$type": "OffersManagerInstaller", "_config": "configs/offers"})"};
  }

  /// Installed after the economy's own, in order.
  std::vector<std::string> moreInstallers;
  std::vector<std::unique_ptr<Installer>> installers;
  std::unique_ptr<engine::Container> container;
};

}  // namespace game::testing
