#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/economy_fixture.h"
#include "framework/composition/game_manager.h"
#include "framework/events/events_manager.h"

namespace game::testing {

/// The economy's managers plus the event bus and the game manager, then whatever installers a test adds, in order.
class ProgressionTest : public EconomyTest {
 protected:
  void StartWith(const std::vector<std::string>& extra) {
    std::vector<std::string> all = {
        R"({"$type": "EventsManagerInstaller"})",
        R"({"$type": "DatabaseManagerInstaller", "_databaseConfig": "configs/database"})",
        R"({"$type": "RewardsServiceInstaller"})",
        R"({"$type": "PurchasesServiceInstaller"})",
        R"({"$type": "ItemsManagerInstaller", "_itemsConfig": "configs/items"})",
        R"({"$type": "InventoriesManagerInstaller", "_inventoriesConfig": "configs/inventories"})",
        R"({"$type": "TokensManagerInstaller", "_tokensConfig": "configs/tokens"})",
        R"({"$type": "RewardsManagerInstaller", "_rewardsConfig": "configs/rewards", "_rewardHandlers": [
            {"$type": "ItemRewardHandler"}, {"$type": "TokenRewardHandler"}, {"$type": "ComplexRewardHandler"}]})",
        R"({"$type": "PurchasesManagerInstaller", "_priceHandlers": [
            {"$type": "ItemPriceHandler"}, {"$type": "VoidPriceHandler"}]})",
    };
    all.insert(all.end(), extra.begin(), extra.end());
    for (const std::string& json : all) AddInstaller(installers, json);
    container = std::make_unique<engine::Container>();
    // The game manager as its installer registers it, over a provider made here.
    if (!provider) provider = &world().CreateObject("Events").AddComponent<GameEventsProvider>();
    container->Register<GameManager>().AsEntryPoint().WithParameter("gameEventsProvider", provider);
    InstallAndBuild(*container, installers);
  }

  /// Ends the run the way the scope does, so a second run can start over the same data folder.
  void Stop() {
    Settle();
    container->Dispose();
    container.reset();
    installers.clear();
    Settle();
  }

  GameManager& gameManager() { return *container->Get<GameManager>(); }
  EventsManager& events() { return *container->Get<EventsManager>(); }

  /// An object of class T (or a subclass) read from JSON, as content or as a save file.
  template <typename T>
  std::shared_ptr<T> Read(const std::string& json, bool save = false) {
    engine::ReadContext ctx(save ? engine::ReadContext::Mode::Save : engine::ReadContext::Mode::Content, "test");
    std::shared_ptr<T> made;
    engine::ReadValue(engine::Json::parse(json), made, ctx);
    return made;
  }

  GameEventsProvider* provider = nullptr;
};

}  // namespace game::testing
