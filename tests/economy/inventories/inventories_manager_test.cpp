/*
 * Checks the inventories manager through its amounts, its events and its save file, then the
 * Inventory component, which gives a scene object access to one of the manager's inventories. The
 * default inventory "Player" starts with 100 stars, the base for most of the sums below. A test
 * that needs a second run lets the delayed write land with Settle, drops the container, clears the
 * installers and calls Start again. Component and manager work on the same entries, so a change
 * made through one is visible through the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "economy/economy_fixture.h"
#include "economy/inventories/inventory.h"
#include "engine/scene/scene_object.h"

namespace game::testing {
namespace {

using Events = std::vector<std::tuple<std::string, std::string, int32_t>>;

class InventoriesTest : public EconomyTest {
 protected:
  /// Records the manager's events from now on.
  void Record() {
    Listen(inventories().OnItemAdded(),
           [this](std::string i, std::string id, int32_t n) { added.emplace_back(i, id, n); });
    Listen(inventories().OnItemRemoved(),
           [this](std::string i, std::string id, int32_t n) { removed.emplace_back(i, id, n); });
  }
  // An entry holds the inventory id, the item id and the amount, in order of arrival.
  Events added, removed;
};

TEST_F(InventoriesTest, FirstStartFillsFromTheInitialItemsAndTheNextStartLoadsThem) {
  Start();
  ASSERT_EQ(inventories().GetItems().size(), 1u);  // the entry without id is skipped
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
  Settle();
  const auto saved = File("Inventories.database");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->find('\n'), std::string::npos);  // one compact line
  const auto json = engine::Json::parse(*saved);
  EXPECT_EQ(json["$type"], "Dictionary<String, Dictionary<String, Implementations.Items.Item>>, Game");
  EXPECT_EQ(json["Player"]["$type"], "Dictionary<String, Implementations.Items.Item>, Game");
  EXPECT_EQ(json["Player"]["stars"]["$type"], "Implementations.Items.Item, Game");

  // A second run reads the file and writes nothing back.
  container.reset();
  installers.clear();
  std::filesystem::remove(dataDir / "Inventories.database");
  // The saved text is written anew, so the timestamp read next belongs to this write and a later
  // change can only come from the second run.
  engine::FileWriter::WriteNow((dataDir / "Inventories.database").string(), *saved);
  const auto before = std::filesystem::last_write_time(dataDir / "Inventories.database");
  Start();
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
  EXPECT_EQ(inventories().GetItem("stars")->Id(), "stars");
  Settle();
  // The queue check catches a write still waiting, the timestamp below one already done. Comparing
  // contents would miss a rewrite with the same text.
  EXPECT_FALSE(container->Get<DatabaseManager>()->IsQueued("Inventories"));
  EXPECT_EQ(std::filesystem::last_write_time(dataDir / "Inventories.database"), before);
}

TEST_F(InventoriesTest, ChangesRoundTripThroughTheSave) {
  Start();
  inventories().AddItem("gems", 3);
  // The inventory "Chest" comes into being with this first addition.
  inventories().AddItem("Chest", "unknown", 2);  // no definition: stored without id
  inventories().RemoveItem("stars", 40);
  Settle();
  container.reset();
  installers.clear();
  Start();
  EXPECT_EQ(inventories().GetItemAmount("stars"), 60);
  EXPECT_EQ(inventories().GetItemAmount("gems"), 3);
  EXPECT_EQ(inventories().GetItemAmount("Chest", "unknown"), 2);
  // The entry is found by its key in the saved dictionary, so it survives the round trip even
  // though the item itself has no id.
  EXPECT_FALSE(inventories().GetItem("Chest", "unknown")->HasId());
}

TEST_F(InventoriesTest, DamagedSaveIsSetAsideAndTheDefaultsApply) {
  engine::FileWriter::WriteNow((dataDir / "Inventories.database").string(), R"({"$type": "Dictionary<String)");
  ErrorLog errors;
  Start();
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Inventories.database.damaged"));
  EXPECT_EQ(errors.lines.size(), 1u);
  Settle();
  // The path relies on the saved order: group 1 is the dynamics, and its first value is the
  // amount. Adding an attribute before either would shift these indices.
  EXPECT_EQ(
      engine::Json::parse(*File(
          "Inventories.database"))["Player"]["stars"]["_attributes"]["$values"][1]["Value"]["$values"][0]["_value"],
      100);
}

TEST_F(InventoriesTest, AnyUnreadableSaveStartsAsAFirstStart) {
  Start();
  inventories().AddItem("gems", 3);
  Settle();
  // A real save serves as the base, so each JSON variant below has exactly one defect. The gems in
  // it are the telltale: they would show up if a damaged save were loaded in part.
  const engine::Json good = engine::Json::parse(*File("Inventories.database"));
  engine::Json nullInventory = good, nullEntry = good, noAmount = good;
  nullInventory["Player"] = nullptr;
  nullEntry["Player"]["gems"] = nullptr;
  noAmount["Player"]["gems"]["_attributes"]["$values"].erase(1);  // the dynamics with the amount
  const std::pair<const char*, std::string> cases[] = {{"empty", ""},
                                                       {"null", "null"},
                                                       {"a null inventory", nullInventory.dump()},
                                                       {"a null entry", nullEntry.dump()},
                                                       {"an entry without an amount", noAmount.dump()}};
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    // The previous run ends before its file is replaced.
    container.reset();
    installers.clear();
    // The set-aside copy from the round before is deleted; otherwise the existence check below
    // would pass without a new one being made.
    std::filesystem::remove(dataDir / "Inventories.database.damaged");
    engine::FileWriter::WriteNow((dataDir / "Inventories.database").string(), text);
    ErrorLog errors;
    Start();
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "Inventories.database.damaged"));
    // Nothing of the damaged text is taken: the initial items alone.
    EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
    EXPECT_FALSE(inventories().GetItem("gems"));
    // This round's own write lands here, so none is still waiting when the next text is put in
    // place.
    Settle();
  }
}

TEST_F(InventoriesTest, RemovalNeedsTheWholeAmountAndKeepsTheEntry) {
  Start();
  Record();
  // With 100 held, a request for 101 takes nothing at all, not the 100 that are there, and raises
  // no event.
  inventories().RemoveItem("stars", 101);
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
  EXPECT_TRUE(removed.empty());
  inventories().RemoveItem("stars", 100);
  ASSERT_TRUE(inventories().GetItem("stars"));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 0);
  // Without an amount, an emptied entry still counts as contained; asking for 1 needs at least 1
  // in it.
  EXPECT_TRUE(inventories().ContainsItem("stars"));
  EXPECT_FALSE(inventories().ContainsItem("stars", 1));
  inventories().RemoveItem("gems", 0);  // no entry: refused
  EXPECT_EQ(removed, (Events{{"Player", "stars", 100}}));
}

TEST_F(InventoriesTest, NegativeAdditionLowersAndIsAnnouncedAsItIs) {
  Start();
  inventories().RemoveItem("stars", 98);
  Record();
  inventories().AddItem("stars", -3);
  // 100 - 98 leaves 2, and 2 - 3 gives -1: an addition has no floor at 0, unlike a removal, which
  // needs the full amount. ContainsItem is true for an entry at 0 but false below it.
  EXPECT_EQ(inventories().GetItemAmount("stars"), -1);
  EXPECT_FALSE(inventories().ContainsItem("stars"));
  EXPECT_EQ(added, (Events{{"Player", "stars", -3}}));
  // The item forms move only items with an id and an amount above 0.
  inventories().AddItem(Item("stars", 0));
  inventories().AddItem(Item(std::string(), 5));
  inventories().RemoveItem(Item("stars", -1));
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(inventories().GetItemAmount("stars"), -1);
}

TEST_F(InventoriesTest, ALargeBalanceStaysAtTheLimitInsteadOfTurningNegative) {
  Start();
  // 100 plus 2147483647 does not fit into 32 bits, so the balance stops at 2147483647. The excess
  // is lost, not remembered: removing 1 afterwards gives 2147483646.
  inventories().AddItem("stars", std::numeric_limits<int32_t>::max());
  EXPECT_EQ(inventories().GetItemAmount("stars"), std::numeric_limits<int32_t>::max());
  inventories().RemoveItem("stars", 1);
  EXPECT_EQ(inventories().GetItemAmount("stars"), std::numeric_limits<int32_t>::max() - 1);
}

TEST_F(InventoriesTest, RemoveAllTakesTheHeldAmountInOneEvent) {
  Start();
  inventories().RemoveItem("stars", 93);
  Record();
  inventories().RemoveAllItem("stars");
  // 100 - 93 leaves 7, reported as a single removal of 7.
  EXPECT_EQ(removed, (Events{{"Player", "stars", 7}}));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 0);
}

TEST_F(InventoriesTest, ListenersMayChangeTheInventoryAgain) {
  Start();
  // A bonus of one gem for every addition of stars, granted from inside the event.
  Listen(inventories().OnItemAdded(), [this](std::string, std::string id, int32_t) {
    if (id == "stars") inventories().AddItem("gems", 1);
  });
  // Recording starts after the bonus listener is attached, so that listener runs first. Its nested
  // gems event is delivered in full before the recorder hears of the stars, which is why gems come
  // first in each expected pair.
  Record();
  inventories().AddItem("stars", 5);
  inventories().AddItem("stars", 5);
  EXPECT_EQ(inventories().GetItemAmount("stars"), 110);
  EXPECT_EQ(inventories().GetItemAmount("gems"), 2);
  EXPECT_EQ(added,
            (Events{{"Player", "gems", 1}, {"Player", "stars", 5}, {"Player", "gems", 1}, {"Player", "stars", 5}}));
  Settle();
  EXPECT_EQ(engine::Json::parse(*File("Inventories.database"))["Player"].size(), 3u);  // $type, stars, gems
}

class InventoryTest : public EconomyTest {
 protected:
  // A negative capacity leaves the attribute out altogether, which means no limit. The id names
  // both the template and the inventory, so each call in a test needs its own.
  Inventory& Make(const std::string& id, int capacity) {
    const std::string dynamics =
        capacity < 0 ? ""
                     : R"({"Key": {"$type": "DynamicsTag"}, "Value": [{"$type": "CapacityAttribute", "_value": )" +
                           std::to_string(capacity) + "}]}";
    folder.WriteContent("templates/" + id, R"({"name": "Shelf", "components": [{"$type": "Inventory", "_id": ")" + id +
                                               R"(", "_attributes": [)" + dynamics + "]}]}");
    auto& object = Spawn("templates/" + id);
    return *object.GetComponent<Inventory>();
  }
};

TEST_F(InventoryTest, CapacityCountsEveryEntryAndIsStrict) {
  Start();
  Inventory& shelf = Make("Shelf", 10);
  inventories().AddItem("Shelf", "stars", 4);
  inventories().AddItem("Shelf", "gems", 2);
  // The shelf holds 4 + 2 = 6. Adding 3 makes 9, below 10, and passes; adding 4 makes exactly 10
  // and is refused, so a shelf can never be filled to its capacity through the component.
  EXPECT_TRUE(shelf.CanAdd(3));
  EXPECT_FALSE(shelf.CanAdd(4));
  // The addition is dropped as a whole, not cut down to what would fit.
  shelf.AddItem("gems", 4);
  EXPECT_EQ(shelf.GetItemAmount("gems"), 2);
  shelf.AddItem("gems", 3);
  EXPECT_EQ(shelf.GetItemAmount("gems"), 5);
  EXPECT_TRUE(Make("Open", -1).CanAdd(1000));
  // Held amounts near the limit are summed without wrapping into room.
  Inventory& full = Make("Full", std::numeric_limits<int32_t>::max());
  // Additions made through the manager do not ask for capacity, which lets the test overfill the
  // inventory. The two amounts sum to 4294967293, which would wrap to -3 in 32 bits and make
  // CanAdd(1) see plenty of room.
  inventories().AddItem("Full", "stars", std::numeric_limits<int32_t>::max() - 1);
  inventories().AddItem("Full", "gems", std::numeric_limits<int32_t>::max());
  EXPECT_FALSE(full.CanAdd(std::numeric_limits<int32_t>::max()));
  EXPECT_FALSE(full.CanAdd(1));
}

TEST_F(InventoryTest, RelaysOnlyItsOwnInventoryOnce) {
  Start();
  Inventory& shelf = Make("Shelf", -1);
  Frames(1);
  Events added;
  Listen(shelf.OnItemAdded(), [&](std::string i, std::string id, int32_t n) { added.emplace_back(i, id, n); });
  inventories().AddItem("stars", 1);  // the default inventory: not this one
  inventories().AddItem("Shelf", "stars", 2);
  // An addition through the component goes by way of the manager and must still be relayed once,
  // not twice.
  shelf.AddItem("gems", 3);
  EXPECT_EQ(added, (Events{{"Shelf", "stars", 2}, {"Shelf", "gems", 3}}));
  // An inactive object stops relaying, so the addition that follows leaves the count at 2.
  shelf.GetSceneObject().SetActive(false);
  inventories().AddItem("Shelf", "stars", 2);
  EXPECT_EQ(added.size(), 2u);
}

TEST_F(InventoryTest, AnInventoryNotYetMadeListsNothing) {
  Start();
  Inventory& shelf = Make("Shelf", -1);
  // The manager has no inventory "Shelf" until the first addition; asking before that gives an
  // empty list and does not fail.
  EXPECT_TRUE(shelf.GetItems().empty());
  shelf.AddItem("gems", 2);
  ASSERT_EQ(shelf.GetItems().size(), 1u);
  EXPECT_EQ(shelf.GetItems()[0]->Amount(), 2);
}

}  // namespace
}  // namespace game::testing
