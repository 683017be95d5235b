/*
 * Runs items into and out of a container that lives on a scene object. The receiver passes ids and
 * amounts through its filter and adds what the filter selects; the provider takes items out only
 * when enough is held. Most tests build one chest from JSON, act through the receiver or provider
 * and read the result from the container. The last two tests call filters directly and need
 * neither scene nor container.
 */
#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "economy/items/items_filter.h"
#include "economy/items/items_manager.h"
#include "economy/items/items_provider.h"
#include "economy/items/items_receiver.h"
#include "economy/items/scene_items_container.h"
#include "economy/purchases/prices.h"
#include "engine/scene/scene_object.h"

namespace game::testing {
namespace {

/// A scene with one container, a receiver and a provider on it, the container holding `contents`.
class ItemContainersTest : public EconomyTest {
 protected:
  // Both arguments are raw JSON, pasted into the template as they are. The template is written
  // before Start and Spawn use it. The "." paths point the receiver and provider at the container
  // on the same object, and the provider's filter lets everything through.
  void Build(const std::string& contents, const std::string& filter) {
    folder.WriteContent("templates/chest", R"({"name": "Chest", "components": [
      {"$type": "SceneItemsContainer", "_id": "chest", "_items": )" +
                                               contents + R"(},
      {"$type": "ItemsReceiver", "_itemsContainer": ".", "_itemsFilter": )" +
                                               filter + R"(},
      {"$type": "ItemsProvider", "_itemsContainer": ".", "_itemsFilter": {"$type": "EmptyItemsFilter"}}]})");
    Start();
    object = &Spawn("templates/chest");
  }
  template <typename T>
  T& Get() {
    return *object->GetComponent<T>();
  }
  SceneItemsContainer& chest() { return Get<SceneItemsContainer>(); }
  ItemsReceiver& receiver() { return Get<ItemsReceiver>(); }

  // The item gets an amount but no id of its own, so the container knows it only by its key.
  static std::string Holding(const std::string& id, int amount) {
    return R"({"Key": ")" + id + R"(", "Value": {"$type": "Item", "_attributes": [{"Key": {"$type": "DynamicsTag"},
             "Value": [{"$type": "AmountAttribute", "_value": )" +
           std::to_string(amount) + "}]}]}}";
  }
  static std::string AmountFilter(const std::string& id, int max) {
    return R"({"$type": "ByAmountItemsFilter", "_itemsContainer": ".", "_itemId": ")" + id +
           R"(", "_itemMaxAmount": )" + std::to_string(max) + "}";
  }

  // Null until Build has run; the accessors above depend on it.
  engine::SceneObject* object = nullptr;
};

TEST_F(ItemContainersTest, AmountCapCountsWhatTheContainerHolds) {
  Build("[" + Holding("a", 7) + "]", AmountFilter("a", 10));
  // With 7 held and a cap of 10, the 5 are cut to 3. The second delivery finds no room and adds
  // nothing.
  receiver().Receive("a", 5);
  EXPECT_EQ(chest().GetItemAmount("a"), 10);
  receiver().Receive("a", 5);
  EXPECT_EQ(chest().GetItemAmount("a"), 10);
  // The filter selects only the id it was set up with, so "b" is dropped even though the chest has
  // none of it.
  receiver().Receive("b", 2);
  EXPECT_FALSE(chest().GetItem("b"));
}

// Held 2 of at most 10: entries of 3, 4 and 5 share the room of 8 as 3, 4 and the 1 left.
TEST_F(ItemContainersTest, AmountCapSharesTheRoomAmongEntriesOfOneId) {
  Build("[" + Holding("a", 2) + "]", AmountFilter("a", 10));
  // The two lists are paired by position: "b" goes with 9 and falls out, which leaves 3, 4 and 5
  // for "a". The room must shrink from entry to entry; checked one by one against 8, all three
  // would pass in full.
  const ItemList selected =
      receiver().GetReceivedItems(std::vector<std::string>{"a", "b", "a", "a"}, std::vector<int32_t>{3, 9, 4, 5});
  std::vector<int32_t> amounts;
  for (const auto& item : selected) amounts.push_back(item->Amount());
  EXPECT_EQ(amounts, (std::vector<int32_t>{3, 4, 1}));
}

// Removing all of an id takes the held amount with one event and leaves the emptied entry.
TEST_F(ItemContainersTest, RemoveAllTakesTheHeldAmountAtOnce) {
  Build("[" + Holding("a", 6) + "]", R"({"$type": "EmptyItemsFilter"})");
  std::vector<int32_t> removed;
  Listen(chest().OnItemRemoved(), [&](std::string, std::string, int32_t amount) { removed.push_back(amount); });
  chest().RemoveAllItem("a");
  // The entry is now at 0, so this call raises no event, nor does the next one for an id that was
  // never there.
  chest().RemoveAllItem("a");
  chest().RemoveAllItem("b");
  EXPECT_EQ(chest().GetItemAmount("a"), 0);
  EXPECT_EQ(removed, std::vector<int32_t>{6});
}

TEST_F(ItemContainersTest, UnionOfAmountCapsTakesOnlyWhatIsMissing) {
  Build("[" + Holding("a", 10) + ", " + Holding("b", 1) + "]", R"({"$type": "ComplexItemsFilter", "_itemsFilters": [)" +
                                                                   AmountFilter("a", 10) + ", " + AmountFilter("b", 4) +
                                                                   "]}");
  // "a" is already at its cap of 10, and the filter for "b" does not select it either, so the
  // union comes out empty.
  receiver().Receive("a", 3);
  EXPECT_EQ(chest().GetItemAmount("a"), 10);
  // "b" has room for 4 - 1 = 3, so 3 of the 5 are taken. The full "a" filter does not hold this
  // back, because one selecting filter is enough.
  receiver().Receive("b", 5);
  EXPECT_EQ(chest().GetItemAmount("b"), 4);
}

TEST_F(ItemContainersTest, FilterWithoutIdIsLoggedAndReceivesNothing) {
  Build("[]", R"({"$type": "ByIdItemsFilter"})");
  // Created after Build, so the single expected line is the one logged by Receive.
  ErrorLog errors;
  receiver().Receive("a", 3);
  EXPECT_FALSE(chest().GetItem("a"));
  EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(ItemContainersTest, NewEntryComesFromTheDefinitionAndEventsCarryTheContainerId) {
  Build("[]", R"({"$type": "EmptyItemsFilter"})");
  std::vector<std::tuple<std::string, std::string, int32_t>> added;
  // The first value of the event is the container's `_id` from the template, "chest".
  Listen(chest().OnItemAdded(), [&](std::string c, std::string i, int32_t n) { added.emplace_back(c, i, n); });
  receiver().Receive("stars", 4);
  receiver().Receive("unknown", 2);
  ASSERT_TRUE(chest().GetItem("stars"));
  EXPECT_EQ(chest().GetItem("stars")->Id(), "stars");
  ASSERT_TRUE(chest().GetItem("unknown"));
  EXPECT_FALSE(chest().GetItem("unknown")->HasId());  // no definition: known only by its key
  receiver().Receive("stars", 0);                     // nothing to move
  EXPECT_EQ(added, (decltype(added){{"chest", "stars", 4}, {"chest", "unknown", 2}}));
}

TEST_F(ItemContainersTest, ProviderGivesOnlyWhatIsHeldAndKeepsTheEmptiedEntry) {
  Build("[" + Holding("a", 3) + "]", R"({"$type": "EmptyItemsFilter"})");
  auto& provider = Get<ItemsProvider>();
  // 4 are asked for and 3 are held: the provider refuses and leaves the 3 alone. One more makes
  // exactly 4, which is enough.
  EXPECT_FALSE(provider.TryProvide("a", 4));
  EXPECT_EQ(chest().GetItemAmount("a"), 3);
  chest().AddItem("a", 1);
  EXPECT_TRUE(provider.TryProvide("a", 4));
  ASSERT_TRUE(chest().GetItem("a"));
  EXPECT_EQ(chest().GetItemAmount("a"), 0);
  EXPECT_TRUE(chest().ContainsItem("a"));
  // An amount of 0 counts as a failure, not as an empty success.
  EXPECT_FALSE(provider.TryProvide(Item("a", 0)));
}

TEST(ItemsFilterTest, UnionKeepsTheFirstSelectionOfEachIdInOrder) {
  ComplexItemsFilter filter({std::make_shared<ByIdItemsFilter>("a"), std::make_shared<EmptyItemsFilter>()});
  // The first filter selects 2 of "a"; the second selects "a" again along with 3 of "b". The
  // repeated "a" is dropped and not summed, so its amount stays 2 and does not become 4.
  auto selected = filter.Select(std::vector<std::string>{"a", "b"}, std::vector<int32_t>{2, 3});
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[0]->Id(), "a");
  EXPECT_EQ(selected[0]->Amount(), 2);
  EXPECT_EQ(selected[1]->Id(), "b");
  EXPECT_EQ(selected[1]->Amount(), 3);
  // A union without filters selects nothing, the opposite of EmptyItemsFilter, which lets
  // everything through.
  EXPECT_TRUE(ComplexItemsFilter().Select(std::vector<std::string>{"a"}, std::vector<int32_t>{1}).empty());
}

TEST(ItemsFilterTest, ResetTakesTheItemPrice) {
  ByIdItemsFilter filter("a");
  ItemPrice price("b", 3);
  // The id of the price replaces the one given at construction, so "a" no longer passes and "b"
  // does.
  filter.Reset(&price);
  auto selected = filter.Select(std::vector<std::string>{"a", "b"}, std::vector<int32_t>{1, 2});
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0]->Id(), "b");
}

}  // namespace
}  // namespace game::testing
