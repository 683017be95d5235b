/*
 * Checks how an Item keeps its id and amount, in memory and through a JSON round trip, and how
 * definitions are looked up by id. Save and Load are the two halves of that round trip, both
 * working in save mode, so the item tests need no fixture. The manager tests run on the economy
 * fixture, whose catalogue supplies the definitions, and call Construct before the first lookup.
 */
#include <gtest/gtest.h>

#include <limits>
#include <unordered_map>

#include "economy/economy_fixture.h"
#include "economy/items/item.h"
#include "economy/items/item_data.h"
#include "economy/items/item_key.h"
#include "economy/items/items_manager.h"

namespace game::testing {
namespace {

engine::Json Save(const std::shared_ptr<Item>& item) {
  engine::WriteContext ctx(engine::WriteContext::Mode::Save);
  return engine::WriteValue(item, ctx);
}

// The pointer starts out null, so whatever the tests see on the returned item was built by
// ReadValue from the JSON.
std::shared_ptr<Item> Load(const engine::Json& json) {
  engine::ReadContext ctx(engine::ReadContext::Mode::Save, "items.database");
  std::shared_ptr<Item> item;
  engine::ReadValue(json, item, ctx);
  return item;
}

TEST(ItemTest, SavesIdThenAmountAndReadsBackTheWholeRange) {
  const engine::Json saved = Save(std::make_shared<Item>("stars", 7));
  EXPECT_EQ(saved["$type"], "Implementations.Items.Item, Game");
  // Pairs are checked by position: the id's StaticsTag pair has to come before the amount's
  // DynamicsTag pair.
  const auto& pairs = saved["_attributes"]["$values"];
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0]["Key"]["$type"], "Implementations.Fundamentals.StaticsTag, Game");
  EXPECT_EQ(pairs[0]["Value"]["$values"][0]["_value"], "stars");
  EXPECT_EQ(pairs[1]["Key"]["$type"], "Implementations.Fundamentals.DynamicsTag, Game");
  const auto& amount = pairs[1]["Value"]["$values"][0];
  EXPECT_EQ(amount["$type"], "Implementations.Items.AmountAttribute, Game");
  // Comparing the dumped text also pins the member names and both limits, which a check of the
  // value 7 alone would miss.
  EXPECT_EQ(amount.dump(), R"({"$type":"Implementations.Items.AmountAttribute, Game","_value":7,)"
                           R"("_minValue":-2147483648,"_maxValue":2147483647})");

  auto read = Load(saved);
  EXPECT_EQ(read->Id(), "stars");
  ASSERT_TRUE(read->AmountAttr());
  EXPECT_EQ(read->Amount(), 7);
  EXPECT_EQ(read->AmountAttr()->MinValue(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(read->AmountAttr()->MaxValue(), std::numeric_limits<int32_t>::max());
}

TEST(ItemTest, ReadingReplacesTheDefaultAttributes) {
  // Saved without id: the empty id of the plain constructor does not come back.
  auto read = Load(Save(std::make_shared<Item>(static_cast<IData*>(nullptr), 5)));
  // The plain constructor gives an item an empty id that still counts as present, so HasId would
  // be true here if reading merged into the defaults instead of replacing them.
  EXPECT_FALSE(read->HasId());
  EXPECT_EQ(read->Amount(), 5);
}

TEST(ItemTest, MissingDefinitionLeavesTheAmountAlone) {
  // The cast selects the overload that takes a definition. With a null one the item gets no id
  // attribute at all, which leaves the amount as its single attribute.
  Item item(static_cast<IData*>(nullptr), 5);
  EXPECT_FALSE(item.HasId());
  EXPECT_EQ(item.Attributes().Size(), 1u);
  const engine::Json saved = Save(std::make_shared<Item>(static_cast<IData*>(nullptr), 5));
  ASSERT_EQ(saved["_attributes"]["$values"].size(), 1u);
  EXPECT_EQ(saved["_attributes"]["$values"][0]["Key"]["$type"], "Implementations.Fundamentals.DynamicsTag, Game");
}

TEST(ItemTest, FromAnotherItemTakesItsIdButNotItsAmount) {
  Item other("gems", 40);
  Item item(other, 3);
  EXPECT_EQ(item.Id(), "gems");
  EXPECT_EQ(item.Amount(), 3);
  EXPECT_NE(item.IdAttr(), other.IdAttr());  // its own copy of the id
}

TEST(ItemTest, AmountsGoNegativeButSaturateAtThe32BitLimits) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  // Sums are clamped, not wrapped: 2147483646 + 5 stays at 2147483647. The last row crosses the
  // whole range without clamping, as 2147483647 - 2147483648 is exactly -1.
  struct Case {
    int32_t start, change, after;
  } cases[] = {{2, -5, -3},          {kMax - 1, 5, kMax}, {kMax, kMax, kMax},
               {kMin + 1, -5, kMin}, {-5, kMin, kMin},    {kMax, kMin, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " + " << c.change);
    Item up("stars", c.start);
    up.AmountAttr()->IncreaseValue(c.change);
    EXPECT_EQ(up.Amount(), c.after);
  }
  Item down("stars", kMin + 2);
  down.AmountAttr()->DecreaseValue(kMax);
  EXPECT_EQ(down.Amount(), kMin);
  // The exact result, 5 + 2147483648, is above the maximum. Negating the lowest value does not fit
  // in 32 bits, so a decrease written as an increase by the negated change would go wrong here.
  Item back("stars", 5);
  back.AmountAttr()->DecreaseValue(kMin);  // minus the lowest value
  EXPECT_EQ(back.Amount(), kMax);
}

TEST(ItemTest, ConstructorsTable) {
  struct Case {
    std::shared_ptr<Item> item;
    std::string id;
    bool hasId;
    int32_t amount;
  };
  // Each constructor leaves both attributes in place: a missing id becomes an empty one that is
  // present, a missing amount becomes 0.
  const Case cases[] = {{std::make_shared<Item>(), "", true, 0},
                        {std::make_shared<Item>("a"), "a", true, 0},
                        {std::make_shared<Item>(4), "", true, 4},
                        {std::make_shared<Item>("b", 6), "b", true, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id + std::to_string(c.amount));
    EXPECT_EQ(c.item->Id(), c.id);
    EXPECT_EQ(c.item->HasId(), c.hasId);
    EXPECT_EQ(c.item->Amount(), c.amount);
    EXPECT_EQ(c.item->Attributes().Size(), 2u);
  }
}

TEST(ItemKeyTest, EqualTextsAreOneKey) {
  // The keys are built from separate strings, so they can only meet through their text. The second
  // write replaces the 1 with 2 instead of adding an entry.
  std::unordered_map<ItemKey, int> table;
  table[ItemKey(std::string("pistol"))] = 1;
  table[ItemKey(std::string("pistol"))] = 2;
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table.at(ItemKey(std::string("pistol"))), 2);
}

class ItemsManagerTest : public EconomyTest {};

TEST_F(ItemsManagerTest, FindsDefinitionsByIdOnly) {
  ItemsManager manager;
  manager.Construct(engine.catalogue().LoadNow<ItemsConfig>("configs/items"));
  ASSERT_NE(manager.GetItemData("stars"), nullptr);
  // Compares addresses: the manager hands out the catalogue's own object, not a copy.
  EXPECT_EQ(manager.GetItemData("stars"), &engine.catalogue().LoadNow<ItemData>("items/stars"));
  EXPECT_EQ(manager.GetItemData(""), nullptr);
  EXPECT_EQ(manager.GetItemData("unknown"), nullptr);
  // The definition without id is not registered under any text.
  EXPECT_NE(manager.GetItemData("gems"), nullptr);
}

TEST_F(ItemsManagerTest, TwoDefinitionsOfOneIdFailTheRegistry) {
  // A second file with the same id: uniqueness is judged by the id, not by the content path, and a
  // clash throws while the registry is built.
  folder.WriteContent("items/stars_again", Definition("stars"));
  folder.WriteContent("configs/twice",
                      R"({"$type": "ItemsConfig", "_itemsDatas": ["items/stars", "items/stars_again"]})");
  ItemsManager manager;
  EXPECT_THROW(manager.Construct(engine.catalogue().LoadNow<ItemsConfig>("configs/twice")), std::invalid_argument);
}

}  // namespace
}  // namespace game::testing
