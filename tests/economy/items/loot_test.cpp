/*
 * Follows loot from the factory through its flight to the receiver that claims it, and back into
 * the pool. The fixture writes pickups, views, a receiver and a unit as JSON content, and Start
 * then builds the game from them, so a test that needs other content writes it before Start.
 * Spawning is asynchronous and Await runs frames until the pickup is there. Setting the receiver
 * attribute on a pickup is what starts its delivery, and an inactive scene object is the sign that
 * it has been released.
 */
#include <gtest/gtest.h>

#include <functional>

#include "economy/economy_fixture.h"
#include "economy/items/item_data.h"
#include "economy/items/items_receiver.h"
#include "economy/items/loot_factory.h"
#include "economy/items/scene_items_container.h"
#include "engine/scene/transform.h"
#include "framework/factories/factories_manager.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"

namespace game::testing {
namespace {

/// A pickup with a receiver contact controller, the given flight controller and the given carried attribute.
std::string Pickup(const std::string& name, const std::string& controller, const std::string& carried) {
  // The controller text brings its own leading comma, so an empty string simply adds no
  // controller. The carried attribute joins the view slot and the receiver slot under
  // VariablesTag, where the tests read it back. Mount is the only child and the spawn point for
  // the view.
  return R"({"name": ")" + name + R"(", "children": [{"name": "Mount"}], "components": [
    {"$type": "ItemInstance", "_attributes": [
      {"Key": {"$type": "ParametersTag"}, "Value": [{"$type": "SpawnPointAttribute", "_value": "Mount"}]},
      {"Key": {"$type": "VariablesTag"}, "Value": [{"$type": "SceneObjectInstanceAttribute"},
        {"$type": "ItemsReceiverAttribute"}, )" +
         carried + R"(]},
      {"Key": {"$type": "CharacteristicsTag"}, "Value": [{"$type": "MovementSpeedAttribute", "_value": 2}]}]},
    {"$type": "ItemInstanceReceiverController", "_itemInstance": "."})" +
         controller + "]}";
}

// Loot of three kinds, a star view and a default view; a receiver standing at (10, 0, 0) with its receive point one
// metre up; a grunt whose definition rewards 7 stars.
class LootTest : public EconomyTest {
 protected:
  // Content is only written here, nothing is loaded. A test can therefore still overwrite a file
  // such as configs/loot or configs/factories before it calls Start.
  LootTest() {
    const std::string reward = R"({"$type": "RewardAttribute"})";
    // This pickup and the instant one below share a controller type and differ in _isFollow: with
    // it the loot travels to the receiver, without it the loot is claimed on the spot.
    folder.WriteContent("loot/collectable", Pickup("Collectable", R"(, {"$type": "ItemInstanceController",
      "_itemInstance": ".", "_transform": ".", "_isFollow": true})",
                                                   reward));
    folder.WriteContent("loot/instant", Pickup("Instant", R"(, {"$type": "ItemInstanceController",
      "_itemInstance": ".", "_transform": "."})",
                                               reward));
    folder.WriteContent("loot/tradeable", Pickup("Tradeable", R"(, {"$type": "TradebleInstanceController",
      "_itemInstance": ".", "_transform": ".", "_flyHeight": 3})",
                                                 reward));
    folder.WriteContent("loot/decorative", Pickup("Decorative", "", R"({"$type": "ItemAttribute"})"));
    folder.WriteContent("views/star",
                        R"({"name": "Star", "components": [{"$type": "AttributableSceneObjectInstance"}]})");
    folder.WriteContent("views/box",
                        R"({"name": "Box", "components": [{"$type": "AttributableSceneObjectInstance"}]})");
    WriteFactory("configs/loot", "loot/collectable");
    folder.WriteContent("configs/factories", R"({"$type": "FactoriesConfig", "_factories": [
      {"Key": "LootFactory", "Value": "configs/loot"}]})");
    folder.WriteContent("configs/offers", R"({"$type": "OffersConfig", "_offersDatabaseKey": "Offers"})");
    // The Point child sits at (0, 1, 0) below a root at (10, 0, 0), so loot heads for (10, 1, 0)
    // in the world. Claimed items land in this object's own container, apart from the player's
    // inventories.
    folder.WriteContent("templates/receiver", R"({"name": "Receiver", "position": [10, 0, 0],
      "children": [{"name": "Point", "position": [0, 1, 0]}], "components": [
      {"$type": "SceneItemsContainer", "_id": "bag"},
      {"$type": "ItemsReceiver", "_itemsContainer": ".", "_itemsFilter": {"$type": "EmptyItemsFilter"},
       "_attributes": [{"Key": {"$type": "ParametersTag"}, "Value": [{"$type": "TransformAttribute",
                                                                     "_value": "Point"}]}]}]})");
    // The reward belongs to the definition. The unit template further down refers to it only by
    // the id grunt, so a drop has to go through that lookup.
    folder.WriteContent("units/grunt", R"({"$type": "UnitData", "_attributes": [{"Key": {"$type": "StaticsTag"},
      "Value": [{"$type": "IdAttribute", "_value": "grunt"}, {"$type": "RewardAttribute",
                "_value": {"$type": "ItemReward", "_itemId": "stars", "_amount": 7}}]}]})");
    folder.WriteContent("configs/units", R"({"$type": "UnitsConfig", "_unitsData": ["units/grunt"]})");
    // Drop is one metre along x from a unit at (0, 0, 5), which puts its loot at (1, 0, 5).
    folder.WriteContent("templates/grunt", R"({"name": "Grunt", "position": [0, 0, 5],
      "children": [{"name": "Drop", "position": [1, 0, 0]}], "components": [
      {"$type": "Unit", "_attributes": [{"Key": {"$type": "ParametersTag"}, "Value": [
        {"$type": "UnitAttribute", "_value": "grunt"}]}, {"Key": {"$type": "EffectsTag"}, "Value": []}]},
      {"$type": "UnitLootHandler", "_attributable": ".", "_spawnPoint": "Drop"}]})");
    moreInstallers = SpawningInstallers();
  }
  // Only the collectable pickup varies between callers. Stars are the one item with a view of
  // their own, so other ids and rewards that are not items fall back to the box.
  void WriteFactory(const std::string& id, const std::string& collectable) {
    folder.WriteContent(id, R"({"$type": "LootFactory",
      "_itemObjectsContracts": [{"Key": "stars", "Value": {"$type": "AttributableSceneObjectInstanceInstantiateContract",
                                                          "_assetReference": "views/star"}}],
      "_defaultItemObjectContract": {"$type": "AttributableSceneObjectInstanceInstantiateContract",
                                     "_assetReference": "views/box"},
      "_collectableItemInstanceContract": {"$type": "ItemInstanceInstantiateContract", "_assetReference": ")" +
                                collectable + R"("},
      "_tradebleItemInstanceContract": {"$type": "ItemInstanceInstantiateContract", "_assetReference": "loot/tradeable"},
      "_decorativeItemInstanceContract": {"$type": "ItemInstanceInstantiateContract",
                                          "_assetReference": "loot/decorative"}})");
  }
  // Looked up in the container on each call, so it works only after Start.
  LootFactory& factory() { return *container->Get<FactoriesManager>()->GetFactory<LootFactory>(); }

  /// Runs frames until the task is done.
  ItemInstance* Await(engine::Async<ItemInstance*> task) {
    // At most 30 frames, so a spawn that never finishes fails the test instead of hanging it. The
    // result is read only from a finished task, and null stands in for it otherwise.
    for (int i = 0; i < 30 && !task.IsDone(); ++i) Frames(1);
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() ? task.Result() : nullptr;
  }
  // An empty view slot reads as "none", which lets a test tell loot that gave its view back from
  // loot that shows the default one.
  static std::string ViewName(ItemInstance& loot) {
    auto view = (loot.GetAttribute<VariablesTag, SceneObjectInstanceAttribute>())->Value();
    return view ? view->GetSceneObject().Name() : "none";
  }
  static void GiveReceiver(ItemInstance& loot, engine::SceneObject& receiver) {
    (loot.GetAttribute<VariablesTag, ItemsReceiverAttribute>())->SetValue(receiver.GetComponent<ItemsReceiver>());
  }
  // Reads the receiver's own container. The player's stock is checked separately through
  // inventories().
  static int32_t Held(engine::SceneObject& receiver, const std::string& id) {
    return receiver.GetComponent<SceneItemsContainer>()->GetItemAmount(id);
  }
};

TEST_F(LootTest, LootLiesWhereAskedWithItsViewOnTheMountAndItsReward) {
  Start();
  auto reward = std::make_shared<ItemReward>("stars", 3);
  const glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
  ItemInstance* loot = Await(factory().SpawnLoot(reward, glm::vec3(1, 2, 3), turned, {}));
  ASSERT_TRUE(loot);
  EXPECT_EQ(loot->GetTransform().Position(), glm::vec3(1, 2, 3));
  // The dot product of two unit quaternions is 1 when they are equal, so this compares the
  // rotations with one number and leaves room for rounding.
  EXPECT_NEAR(glm::dot(loot->GetTransform().Rotation(), turned), 1, 1e-5);
  // The same shared object is expected, not an equal copy, since the reward was passed in ready
  // made.
  EXPECT_EQ((loot->GetAttribute<VariablesTag, RewardAttribute>())->Value(), reward);
  auto view = (loot->GetAttribute<VariablesTag, SceneObjectInstanceAttribute>())->Value();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetSceneObject().Name(), "Star");
  // Child(0) is Mount, the pickup's only child before the view is attached beneath it.
  EXPECT_EQ(view->GetTransform().Parent(), loot->GetTransform().Child(0));
  EXPECT_EQ(view->GetTransform().LocalPosition(), glm::vec3(0));

  // By id and amount, for an item without a view of its own.
  ItemInstance* gems = Await(factory().SpawnTradeLoot("gems", 2, glm::vec3(0), glm::quat(1, 0, 0, 0), {}));
  ASSERT_TRUE(gems);
  EXPECT_EQ(gems->GetSceneObject().Name(), "Tradeable");
  EXPECT_EQ(ViewName(*gems), "Box");
  // The overload taking an id and an amount has to build an item reward itself, so the concrete
  // type is checked before its fields are read.
  auto* gemsReward = dynamic_cast<ItemReward*>((gems->GetAttribute<VariablesTag, RewardAttribute>())->Value().get());
  ASSERT_TRUE(gemsReward);
  EXPECT_EQ(gemsReward->ItemId() + std::to_string(gemsReward->Amount()), "gems2");
}

TEST_F(LootTest, DecorativeLootShowsTheItemAndTakesTheParentsPose) {
  Start();
  engine::SceneObject& stand = world().CreateObject("Stand");
  stand.GetTransform().SetPosition(glm::vec3(4, 0, 0));
  // This overload takes no position: the pickup becomes a child of the stand and appears at the
  // stand's (4, 0, 0).
  ItemInstance* shown = Await(factory().SpawnDecorativeLoot(items().GetItemData("stars"), &stand.GetTransform()));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetTransform().Position(), glm::vec3(4, 0, 0));
  EXPECT_EQ(shown->GetTransform().Parent(), &stand.GetTransform());
  EXPECT_EQ(ViewName(*shown), "Star");
  EXPECT_EQ((shown->GetAttribute<VariablesTag, ItemAttribute>())->Value(), "stars");

  // Data without an id: the default view and the empty text.
  AttributableContainer none;
  // An empty attribute container is valid data, unlike a null pointer: it still spawns, with
  // nothing to identify the item.
  ItemInstance* anonymous = Await(factory().SpawnDecorativeLoot(&none, glm::vec3(0), glm::quat(1, 0, 0, 0), {}));
  ASSERT_TRUE(anonymous);
  EXPECT_EQ(ViewName(*anonymous), "Box");
  EXPECT_EQ((anonymous->GetAttribute<VariablesTag, ItemAttribute>())->Value(), "");
}

TEST_F(LootTest, DecorativeLootOfAnUnknownItemIsLoggedAndSpawnsNothing) {
  Start();
  ErrorLog errors;
  // A refused spawn still has to finish its task. Await would report a failure after 30 frames if
  // the task were left pending.
  EXPECT_EQ(Await(factory().SpawnDecorativeLoot("no_such_item", glm::vec3(0), glm::quat(1, 0, 0, 0), {})), nullptr);
  EXPECT_EQ(Await(factory().SpawnDecorativeLoot(nullptr, glm::vec3(0), glm::quat(1, 0, 0, 0), {})), nullptr);
  // One line for each refused spawn, the unknown id first and the null data second.
  ASSERT_EQ(errors.lines.size(), 2u);
  EXPECT_NE(errors.lines[0].find("no_such_item"), std::string::npos) << errors.lines[0];
}

TEST_F(LootTest, CollectableLootChasesItsReceiverAndIsClaimedThere) {
  Start();
  engine::SceneObject& receiver = Spawn("templates/receiver");
  ItemInstance* loot = Await(factory().SpawnLoot("stars", 3, glm::vec3(0), glm::quat(1, 0, 0, 0), {}));
  ASSERT_TRUE(loot);
  const engine::Ref<ItemInstance> held(loot);
  // Fetched before the flight and read again after the pickup is reused. That works because the
  // pool hands back the same object with its components.
  auto* controller = loot->GetComponent<ItemInstanceController>();
  GiveReceiver(*loot, receiver);
  // The receiver's position (10, 0, 0) plus its Point child at (0, 1, 0).
  const glm::vec3 point(10, 1, 0);
  float lastDistance = glm::length(point);
  int frames = 0;
  while (loot->GetSceneObject().IsActiveSelf() && frames < 600) {
    Frames(1);
    ++frames;
    // The frame that delivers the loot also releases it, and the position of a pooled object says
    // nothing about the flight. Leaving here keeps it out of the distance check.
    if (!loot->GetSceneObject().IsActiveSelf()) break;
    const float distance = glm::length(point - loot->GetTransform().Position());
    EXPECT_LT(distance, lastDistance);  // always closer, never past the point
    lastDistance = distance;
  }
  // Guards against loot that jumps straight to the receiver, which would pass every other check in
  // this test.
  EXPECT_GT(frames, 10);
  EXPECT_FALSE(loot->GetSceneObject().IsActiveSelf());  // back in its pool
  EXPECT_EQ(Held(receiver, "stars"), 3);
  // The player's own stock keeps its starting 100 stars, as the 3 went into the receiver's
  // container.
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
  EXPECT_EQ(ViewName(*loot), "none");

  // The next life starts from the base speed again.
  ItemInstance* again = Await(factory().SpawnLoot("stars", 1, glm::vec3(0), glm::quat(1, 0, 0, 0), {}));
  // Getting the same object proves the pool was used. With a fresh pickup the acceleration check
  // would show nothing about resetting.
  EXPECT_EQ(again, loot);
  EXPECT_FLOAT_EQ(controller->Acceleration(), 1);
}

TEST_F(LootTest, InstantLootIsClaimedWhenItsReceiverIsSetAndOtherRewardsGoToTheOffers) {
  // Written under a new id, with the factories config pointed at it, before Start reads either of
  // them.
  WriteFactory("configs/loot_instant", "loot/instant");
  folder.WriteContent("configs/factories", R"({"$type": "FactoriesConfig", "_factories": [
      {"Key": "LootFactory", "Value": "configs/loot_instant"}]})");
  Start();
  engine::SceneObject& receiver = Spawn("templates/receiver");
  ItemInstance* loot = Await(factory().SpawnLoot("gems", 2, glm::vec3(0), glm::quat(1, 0, 0, 0), {}));
  ASSERT_TRUE(loot);
  // No frame runs between this and the checks below, so the claim has to happen inside the call
  // that sets the receiver.
  GiveReceiver(*loot, receiver);
  EXPECT_EQ(Held(receiver, "gems"), 2);
  EXPECT_FALSE(loot->GetSceneObject().IsActiveSelf());

  // A token is no item, so there is no item id to choose a view by, and the receiver's container
  // is not where it ends up: the token count grows instead.
  ItemInstance* token =
      Await(factory().SpawnLoot(std::make_shared<TokenReward>("key"), glm::vec3(0), glm::quat(1, 0, 0, 0), {}));
  ASSERT_TRUE(token);
  EXPECT_EQ(ViewName(*token), "Box");
  GiveReceiver(*token, receiver);
  EXPECT_FALSE(token->GetSceneObject().IsActiveSelf());
  EXPECT_EQ(tokens().GetTokenAmount("key"), 1);
}

TEST_F(LootTest, LootStillFlyingWhenTheWorldIsTornDownGoesWithItsView) {
  Start();
  engine::SceneObject& receiver = Spawn("templates/receiver");
  ItemInstance* loot = Await(factory().SpawnTradeLoot("stars", 4, glm::vec3(0), glm::quat(1, 0, 0, 0), {}));
  ASSERT_TRUE(loot);
  GiveReceiver(*loot, receiver);
  // Ten frames out of a flight of about 120, so the pickup is still on its way with its view
  // attached when the world is cleared.
  Frames(10);
  ASSERT_TRUE(loot->GetSceneObject().IsActiveSelf());  // half way
  // Everything goes: the view must not come back to life as a root while the world switches all off and frees it.
  world().Clear();
  EXPECT_EQ(world().LiveObjectCount(), 0u);
}

TEST_F(LootTest, TradeableLootFliesARaisedPathInItsTime) {
  Start();
  ItemInstance* loot = Await(factory().SpawnTradeLoot("stars", 4, glm::vec3(0), glm::quat(1, 0, 0, 0), {}));
  ASSERT_TRUE(loot);
  auto* controller = loot->GetComponent<TradebleInstanceController>();
  const auto path = controller->GetPathFly(glm::vec3(0), glm::vec3(4, 0, 0));
  // The x values are even quarters of the way. The lift peaks at the full _flyHeight of 3 in the
  // middle and reaches 2 at the quarter points, while both ends stay exactly on the given
  // positions.
  const glm::vec3 expected[] = {{0, 0, 0}, {1, 2, 0}, {2, 3, 0}, {3, 2, 0}, {4, 0, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(glm::length(path[i] - expected[i]), 0, 1e-5) << i;
  }
  // Start and end coincide, so there is no direction to normalise. Each point must equal the given
  // position, which also rules out NaN, since NaN compares unequal to everything.
  for (const glm::vec3& p : controller->GetPathFly(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3)))
    EXPECT_EQ(p, glm::vec3(1, 2, 3));
  // Straight up: no horizontal travel, so no lift.
  EXPECT_EQ(controller->GetPathFly(glm::vec3(0), glm::vec3(0, 4, 0))[2], glm::vec3(0, 2, 0));

  engine::SceneObject& receiver = Spawn("templates/receiver");
  GiveReceiver(*loot, receiver);
  float highest = 0;
  int frames = 0;
  while (loot->GetSceneObject().IsActiveSelf() && frames < 300) {
    // Sampled before the frame runs, while the loop condition has just confirmed that the pickup
    // is active, so a pooled position never counts as a height.
    highest = std::max(highest, loot->GetTransform().Position().y);
    Frames(1);
    ++frames;
  }
  // Two seconds of flight, well above the straight line.
  EXPECT_NEAR(frames, 120, 3);
  // The straight line climbs from 0 to the receive point at height 1, so a height above 2 can only
  // come from the lift.
  EXPECT_GT(highest, 2);
  EXPECT_EQ(Held(receiver, "stars"), 4);
}

// A pickup that releases itself after half a second keeps flying once its receiver is set, and delivers.
TEST_F(LootTest, AReleaseTimerStopsOnceTheReceiverIsSet) {
  std::string timed = Pickup("Timed", R"(, {"$type": "TradebleInstanceController",
      "_itemInstance": ".", "_transform": ".", "_flyHeight": 3})",
                             R"({"$type": "RewardAttribute"})");
  // The searched text is 24 characters long and the 25th is the space after it, so the replacement
  // runs straight into the next member and the JSON stays valid. The closing quote and comma in
  // the pattern keep it from matching ItemInstanceReceiverController.
  timed.replace(timed.find(R"("$type": "ItemInstance",)"), 25, R"("$type": "ItemInstance", "_releaseTime": 0.5,)");
  folder.WriteContent("loot/timed", timed);
  // Overwrites the fixture's factory config before Start. Only the contracts that this test's
  // trade loot uses are given.
  folder.WriteContent("configs/loot", R"({"$type": "LootFactory",
      "_defaultItemObjectContract": {"$type": "AttributableSceneObjectInstanceInstantiateContract",
                                     "_assetReference": "views/box"},
      "_tradebleItemInstanceContract": {"$type": "ItemInstanceInstantiateContract", "_assetReference": "loot/timed"}})");
  Start();
  ItemInstance* loot = Await(factory().SpawnTradeLoot("stars", 4, glm::vec3(0), glm::quat(1, 0, 0, 0), {}));
  ASSERT_TRUE(loot);
  engine::SceneObject& receiver = Spawn("templates/receiver");
  GiveReceiver(*loot, receiver);
  // Sixty frames are one second: past the release time of 0.5 seconds, yet well short of the
  // two-second flight. Loot that is inactive here was taken away by the timer.
  Frames(60);
  EXPECT_TRUE(loot->GetSceneObject().IsActiveSelf()) << "released in flight";
  // Brings the total to 130 frames, just past the 120 or so that the flight takes.
  Frames(70);
  EXPECT_EQ(Held(receiver, "stars"), 4);
  EXPECT_FALSE(loot->GetSceneObject().IsActiveSelf());
}

// Pickups with kinematic bodies, as the game's are: one flown to its receiver and taken again from its pool lies still
// where the factory puts it, nothing of its flight left in its body.
TEST_F(LootTest, APickupTakenAgainLiesStillWhereItIsPut) {
  // Starts with a comma and goes in ahead of the controller text, so that the controller's
  // _rigidbody reference has a body on the same object to point to.
  const std::string body = R"(, {"$type": "Rigidbody", "_isKinematic": true, "_useGravity": false})";
  folder.WriteContent("loot/collectable_body", Pickup("Collectable", body + R"(, {"$type": "ItemInstanceController",
      "_itemInstance": ".", "_transform": ".", "_rigidbody": ".", "_isFollow": true})",
                                                      R"({"$type": "RewardAttribute"})"));
  folder.WriteContent("loot/tradeable_body", Pickup("Tradeable", body + R"(, {"$type": "TradebleInstanceController",
      "_itemInstance": ".", "_transform": ".", "_rigidbody": ".", "_flyHeight": 3})",
                                                    R"({"$type": "RewardAttribute"})"));
  // Stars have no contract of their own here, so both pickups carry the box view. The test looks
  // only at where the pickup lies.
  folder.WriteContent("configs/loot", R"({"$type": "LootFactory",
      "_defaultItemObjectContract": {"$type": "AttributableSceneObjectInstanceInstantiateContract",
                                     "_assetReference": "views/box"},
      "_collectableItemInstanceContract": {"$type": "ItemInstanceInstantiateContract",
                                           "_assetReference": "loot/collectable_body"},
      "_tradebleItemInstanceContract": {"$type": "ItemInstanceInstantiateContract",
                                        "_assetReference": "loot/tradeable_body"}})");
  Start();
  engine::SceneObject& receiver = Spawn("templates/receiver");
  // Away from both the first spawn point and the receiver, so any remnant of the flight shows up
  // as a distance from this spot.
  const glm::vec3 put(0, 0, -4);
  struct Case {
    const char* name;
    // Wraps the two spawn calls in one signature, so collectable and trade loot go through the
    // same steps.
    std::function<engine::Async<ItemInstance*>(glm::vec3)> spawn;
  } cases[] = {
      {"collectable", [&](glm::vec3 at) { return factory().SpawnLoot("stars", 1, at, glm::quat(1, 0, 0, 0), {}); }},
      {"tradeable", [&](glm::vec3 at) { return factory().SpawnTradeLoot("stars", 1, at, glm::quat(1, 0, 0, 0), {}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemInstance* loot = Await(c.spawn(glm::vec3(0)));
    ASSERT_TRUE(loot);
    GiveReceiver(*loot, receiver);
    // Stops as soon as the loot is delivered. 300 frames leave ample room for the two-second trade
    // flight.
    for (int i = 0; i < 300 && loot->GetSceneObject().IsActiveSelf(); ++i) Frames(1);
    ASSERT_FALSE(loot->GetSceneObject().IsActiveSelf()) << "never delivered";
    // The second spawn must return the pickup that just flew. A new object would have no earlier
    // flight to carry over.
    ASSERT_EQ(Await(c.spawn(put)), loot);
    // Half a second without a receiver: leftover velocity or a pending body move would show as
    // drift by now.
    Frames(30);
    EXPECT_NEAR(glm::length(loot->GetTransform().Position() - put), 0, 1e-3f);
    // No receiver takes this second one, so it is handed back by hand and the next case starts
    // without it.
    loot->Release();
  }
}

// No reward spawns no loot; released loot keeps no reward for its next use from the pool.
TEST_F(LootTest, LootWithoutRewardIsNotSpawnedAndReleasedLootForgetsItsReward) {
  Start();
  // A null reward ends in a finished task with a null result, so a caller has to check the pointer
  // it gets.
  EXPECT_EQ(Await(factory().SpawnLoot(nullptr, glm::vec3(0), glm::quat(1, 0, 0, 0), {})), nullptr);
  EXPECT_EQ(Await(factory().SpawnTradeLoot(nullptr, glm::vec3(0), glm::quat(1, 0, 0, 0), {})), nullptr);
  ItemInstance* loot = Await(factory().SpawnLoot("stars", 3, glm::vec3(0), glm::quat(1, 0, 0, 0), {}));
  ASSERT_TRUE(loot);
  EXPECT_TRUE(loot->IsFilled());
  loot->Release();
  // Reading the attribute after Release works because the pooled object still exists. Only its
  // value has been cleared.
  EXPECT_EQ((loot->GetAttribute<VariablesTag, RewardAttribute>())->Value(), nullptr);
}

TEST_F(LootTest, ADeadUnitDropsTheRewardOfItsDefinition) {
  Start();
  engine::SceneObject& grunt = Spawn("templates/grunt");
  auto* unit = grunt.GetComponent<Unit>();
  // Adding this attribute is the whole trigger: the unit's loot handler reacts to it and starts
  // the drop.
  unit->AddAttribute<EffectsTag, DeathAttribute>();
  ItemInstance* dropped = nullptr;
  // The handler starts the spawn itself and gives the test no task to await, so the world is
  // polled for up to 30 frames.
  for (int i = 0; i < 30 && !dropped; ++i) {
    Frames(1);
    // Looks for the name that the collectable pickup's root carries, which also shows that a unit
    // drops that kind of loot.
    engine::SceneObject* loot = world().Find("Collectable");
    // Handed out once its view is mounted and its reward set.
    if (loot && loot->IsActiveInHierarchy() &&
        (loot->GetComponent<ItemInstance>()->GetAttribute<VariablesTag, RewardAttribute>())->Value())
      dropped = loot->GetComponent<ItemInstance>();
  }
  ASSERT_TRUE(dropped);
  // The Drop point in world space. The position can be compared exactly, as no receiver is set and
  // the loot has not moved.
  EXPECT_EQ(dropped->GetTransform().Position(), glm::vec3(1, 0, 5));
  auto* reward = dynamic_cast<ItemReward*>((dropped->GetAttribute<VariablesTag, RewardAttribute>())->Value().get());
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->ItemId(), "stars");
  EXPECT_EQ(reward->Amount(), 7);
}

}  // namespace
}  // namespace game::testing
