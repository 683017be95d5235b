/*
 * Plays a carrier walking in and out of a priced space and checks the stars that leave one
 * inventory and reach the other. The fixture writes templates and configs as content, starts the
 * economy, then spawns one space and one carrier. Moving the carrier's transform starts or ends a
 * trade, and stepping frames lets loot depart and land. Carried drops when loot leaves and
 * Delivered rises when it lands, so the difference between them is what is still in flight.
 */
#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "economy/inventories/inventories_manager.h"
#include "economy/items/item_pickups.h"
#include "economy/purchases/prices.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "progression/discovery/discovery_space.h"

namespace game::testing {
namespace {

/// A space priced at 10 stars whose delivered items go into the saved inventory "Space", and a carrier with the
/// player's 100 stars whose trigger area reaches for interplay objects. Trade loot flies for 0.2 s.
class DiscoverySpaceTest : public EconomyTest {
 protected:
  DiscoverySpaceTest() {
    // The 0.2 in MovementSpeedAttribute is the flight time that the timings in the tests count on.
    folder.WriteContent("loot/tradeable", R"({"name": "Tradeable", "children": [{"name": "Mount"}], "components": [
      {"$type": "ItemInstance", "_attributes": [
        {"Key": {"$type": "ParametersTag"}, "Value": [{"$type": "SpawnPointAttribute", "_value": "Mount"}]},
        {"Key": {"$type": "VariablesTag"}, "Value": [{"$type": "SceneObjectInstanceAttribute"},
          {"$type": "ItemsReceiverAttribute"}, {"$type": "RewardAttribute"}]},
        {"Key": {"$type": "CharacteristicsTag"}, "Value": [{"$type": "MovementSpeedAttribute", "_value": 0.2}]}]},
      {"$type": "TradebleInstanceController", "_itemInstance": ".", "_transform": "."}]})");
    folder.WriteContent("views/box",
                        R"({"name": "Box", "components": [{"$type": "AttributableSceneObjectInstance"}]})");
    // The factory finds both templates by the content paths written above, so a renamed path has
    // to change in both places.
    folder.WriteContent("configs/loot", R"({"$type": "LootFactory",
      "_defaultItemObjectContract": {"$type": "AttributableSceneObjectInstanceInstantiateContract", "_assetReference": "views/box"},
      "_tradebleItemInstanceContract": {"$type": "ItemInstanceInstantiateContract", "_assetReference": "loot/tradeable"}})");
    folder.WriteContent("configs/factories", R"({"$type": "FactoriesConfig", "_factories": [
      {"Key": "LootFactory", "Value": "configs/loot"}]})");
    folder.WriteContent("configs/offers", R"({"$type": "OffersConfig", "_offersDatabaseKey": "Offers"})");
    folder.WriteContent("configs/units", R"({"$type": "UnitsConfig", "_unitsData": []})");
    // The receiver and the DiscoverySpace both point at the Inventory on their own object ("."),
    // so what the receiver takes in is what the price is measured against. "Point" names the child
    // that loot flies to.
    folder.WriteContent("templates/space", R"({"name": "Space", "position": [0, 0, 5],
      "children": [{"name": "Point", "position": [0, 1, 0]}], "components": [
      {"$type": "Inventory", "_id": "Space"},
      {"$type": "ItemsReceiver", "_itemsContainer": ".", "_itemsFilter": {"$type": "EmptyItemsFilter"},
       "_attributes": [{"Key": {"$type": "ParametersTag"}, "Value": [{"$type": "TransformAttribute", "_value": "Point"}]}]},
      {"$type": "BoxCollider", "_size": [2, 2, 2]},
      {"$type": "DiscoverySpace", "_collectionPoint": "Point", "_itemsContainer": ".", "_itemsReceiver": ".",
       "_itemsPrice": {"$type": "ItemPrice", "_itemId": "stars", "_amount": 10}}]})");
    // The filter lets only stars leave the carrier. `_moveCount` 3 and `_moveDelay` 0.5 set the
    // schedule the tests rely on: a price of 10 goes as 4, 4 and 2, half a second apart.
    folder.WriteContent("templates/carrier", R"({"name": "Carrier", "components": [
      {"$type": "Inventory", "_id": "Player"},
      {"$type": "ItemsProvider", "_itemsContainer": ".", "_itemsFilter": {"$type": "ByIdItemsFilter", "_itemId": "stars"}},
      {"$type": "Rigidbody", "_isKinematic": true, "_useGravity": false},
      {"$type": "SphereCollider", "_radius": 0.5, "_isTrigger": true},
      {"$type": "InterplayTriggerProvider", "_interplayController": "."},
      {"$type": "InterplayController", "_interplayBehaviours": [{"Key": "DiscoverySpace", "Value": {
        "$type": "DiscoverySpaceBehaviour", "_initPoint": ".", "_itemsProvider": ".", "_moveCount": 3, "_moveDelay": 0.5}}]}]})");
    // The installers and all content above have to be in place before Start, and Spawn needs the
    // started engine.
    moreInstallers = SpawningInstallers();
    Start();
    space = Spawn("templates/space").GetComponent<DiscoverySpace>();
    carrier = &Spawn("templates/carrier");
    Frames(2);
  }
  // Converts seconds to frames at 60 per second; adding 0.5 before the cast rounds to the nearest
  // frame, so 0.3 s gives 18 frames and 0.05 s gives 3.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  int32_t Delivered() { return inventories().GetItemAmount("Space", "stars"); }
  int32_t Carried() { return inventories().GetItemAmount("Player", "stars"); }
  // Puts the carrier exactly at the position the space template has.
  void Enter() { carrier->GetTransform().SetPosition({0, 0, 5}); }
  void Leave() { carrier->GetTransform().SetPosition({0, 0, -20}); }

  DiscoverySpace* space = nullptr;
  engine::SceneObject* carrier = nullptr;
};

TEST_F(DiscoverySpaceTest, ACarrierInsidePaysThePriceInStepsAndTheSpaceOpensOnce) {
  int opened = 0;
  space->OnBecomeActive.Subscribe(
      engine::Delegate<void(DiscoverySpace*)>::FromFunction([&](DiscoverySpace*) { ++opened; }));
  EXPECT_FALSE(space->IsActive());
  Enter();
  // 10 in three steps: 4 at once, 4 after 0.5 s, 2 after 1 s, each landing 0.2 s after it leaves.
  Seconds(0.3);
  // At 0.3 s only the first step has left, so 100 - 4 = 96, and it landed at 0.2 s.
  EXPECT_EQ(Carried(), 96);
  EXPECT_EQ(Delivered(), 4);
  // Now at 0.8 s: the second 4 left at 0.5 s and landed at 0.7 s.
  Seconds(0.5);
  EXPECT_EQ(Delivered(), 8);
  // Now at 1.3 s: the last 2 left at 1.0 s and landed at 1.2 s, which completes the price.
  Seconds(0.5);
  EXPECT_EQ(Carried(), 90);
  EXPECT_EQ(Delivered(), 10);
  EXPECT_TRUE(space->IsActive());
  EXPECT_EQ(opened, 1);

  Leave();
  // Frames have to pass between leaving and entering; otherwise the carrier would be back in place
  // before the engine saw it gone.
  Frames(2);
  Enter();  // an open space takes nothing more
  Seconds(2);
  EXPECT_EQ(Carried(), 90);
  EXPECT_EQ(opened, 1);
}

TEST_F(DiscoverySpaceTest, LeavingEndsTheMoveForGoodAndLootInFlightCountsOnReturn) {
  Enter();
  Seconds(0.1);  // the first 4 are flying
  Leave();
  Seconds(0.1);
  Enter();  // at once back: 6 are lacking, not 10
  Seconds(3);
  // If the return had asked for the full 10 again, 14 stars would have left and Carried would be
  // 86.
  EXPECT_EQ(Delivered(), 10);
  EXPECT_EQ(Carried(), 90);  // nothing taken that the space would have thrown away
  EXPECT_TRUE(space->IsActive());
}

// A carrier that brings the whole price in one step and comes back while it flies finds nothing lacking: an amount
// of 0 trades nothing (it used to divide by its step of 0).
TEST_F(DiscoverySpaceTest, ReturningWhileTheWholePriceFliesTradesNothingMore) {
  // Differs from the first carrier in `_moveCount` 1, so the whole price leaves in a single step,
  // and in starting away from the space.
  folder.WriteContent("templates/hasty", R"({"name": "Hasty", "position": [0, 0, -20], "components": [
    {"$type": "Inventory", "_id": "Player"},
    {"$type": "ItemsProvider", "_itemsContainer": ".", "_itemsFilter": {"$type": "ByIdItemsFilter", "_itemId": "stars"}},
    {"$type": "Rigidbody", "_isKinematic": true, "_useGravity": false},
    {"$type": "SphereCollider", "_radius": 0.5, "_isTrigger": true},
    {"$type": "InterplayTriggerProvider", "_interplayController": "."},
    {"$type": "InterplayController", "_interplayBehaviours": [{"Key": "DiscoverySpace", "Value": {
      "$type": "DiscoverySpaceBehaviour", "_initPoint": ".", "_itemsProvider": ".", "_moveCount": 1, "_moveDelay": 0.5}}]}]})");
  // Moves the first carrier out of the way before the pointer is handed over; from then on Enter
  // and Leave move the new one. Both hold the inventory id "Player", so Carried still reads the
  // right amount.
  Leave();
  carrier = &Spawn("templates/hasty");
  Frames(2);
  Enter();
  Seconds(0.05);  // all 10 are flying
  Leave();
  Frames(2);
  // Only 3 + 2 = 5 frames, about 0.08 s, have passed since the first entry, so the loot with its
  // 0.2 s flight has not landed yet.
  Enter();
  Seconds(2);
  EXPECT_EQ(Delivered(), 10);
  EXPECT_EQ(Carried(), 90);
  EXPECT_TRUE(space->IsActive());
}

TEST_F(DiscoverySpaceTest, ANewPriceInPlayStartsFromNothingAndOpensOnlyWhenItIsPaid) {
  // Amounts are put straight into the space's inventory here, so the price check is exercised
  // without a carrier or any flight.
  inventories().AddItem("Space", "stars", 3);
  inventories().AddItem("Space", "gems", 1);
  space->SetupConditionsInGame(std::make_shared<ItemPrice>("gems", 2));
  EXPECT_EQ(inventories().GetItemAmount("Space", "gems"), 0);  // the new price starts from nothing
  // Only the item of the new price is cleared; the 3 stars of the old one stay.
  EXPECT_EQ(Delivered(), 3);
  // That makes 23 stars, well above the old price of 10.
  inventories().AddItem("Space", "stars", 20);  // the old price no longer opens it
  Frames(1);
  EXPECT_FALSE(space->IsActive());
  inventories().AddItem("Space", "gems", 2);
  Frames(1);
  EXPECT_TRUE(space->IsActive());
}

TEST_F(DiscoverySpaceTest, TheSpacesContainerIsSavedWithWhatWasDelivered) {
  Enter();
  Seconds(0.3);
  EXPECT_EQ(Delivered(), 4);
  // Leaving at 0.3 s comes before the second step at 0.5 s, so the delivered amount stays at 4.
  Leave();
  Seconds(2);
  Restart();
  Start();
  // Nothing is spawned after the restart, so the amount is read through the inventories manager
  // alone; `space` and `carrier` are not used again.
  EXPECT_EQ(inventories().GetItemAmount("Space", "stars"), 4);
}

}  // namespace
}  // namespace game::testing
