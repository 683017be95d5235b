/*
 * Checks drawing by weight, where a row counts for its weight plus its multiplier times the draws
 * it has missed. Some tests hand a draw value to SelectItemAt; those on the fixture draw at random
 * on an engine with a fixed seed. A draw also writes to the rows: the drawn one goes back to 0 and
 * the rest gain one. Tests therefore read the counters afterwards, and a list used twice carries
 * its history along.
 */
#include "framework/utilities/weighted_random_selector.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace game {
namespace {

namespace WRS = WeightedRandomSelector;
using Row = std::shared_ptr<WeightedItem<std::string>>;

Row MakeRow(std::string id, float weight, float multiplier = 0, int drops = 0) {
  return std::make_shared<WeightedItem<std::string>>(std::move(id), drops, weight, multiplier);
}

std::vector<int> Counters(const std::vector<Row>& rows) {
  std::vector<int> out;
  for (const Row& r : rows) out.push_back(r->DropsAmount());
  return out;
}

class WeightedRandomSelectorTest : public ::testing::Test {
 protected:
  engine::Engine engine{{.seed = 1, .contentDir = "", .dataDir = std::filesystem::temp_directory_path().string()}};
};

TEST(WeightedRandomSelector, EffectiveWeightGrowsWithMisses) {
  // 0 + 2 * 3 misses = 6; the row below has no misses, so its multiplier of 0.5 adds nothing to
  // 1.5.
  EXPECT_EQ(WRS::EffectiveWeight(MakeRow("a", 0, 2, 3)), 6.0f);
  EXPECT_EQ(WRS::EffectiveWeight(MakeRow("a", 1.5f, 0.5f, 0)), 1.5f);
  const auto item = MakeRow("a", 1);
  item->SetWeight(4);
  EXPECT_EQ(WRS::EffectiveWeight(item), 4.0f);
}

TEST(WeightedRandomSelector, DrawValueWalksRunningSums) {
  const struct {
    float r;
    const char* drawn;
  } cases[] = {
      {0, "a"}, {0.5f, "a"}, {1, "a"}, {1.0001f, "b"}, {2, "b"}, {2.5f, "c"}, {4, "c"},
  };
  for (const auto& c : cases) {
    // The running sums are 1, 2 and 4, and the first row whose sum reaches the value is drawn, so
    // 1 still gives a and 1.0001 gives b. The rows are made anew for each case because a draw
    // changes their counters.
    const std::vector<Row> rows{MakeRow("a", 1), MakeRow("b", 1), MakeRow("c", 2)};
    const Row drawn = WRS::SelectItemAt(rows, c.r);
    ASSERT_TRUE(drawn) << c.r;
    EXPECT_EQ(drawn->Id(), c.drawn) << c.r;
    // Everyone gains one, then the drawn row goes back to 0.
    for (const Row& row : rows) EXPECT_EQ(row->DropsAmount(), row == drawn ? 0 : 1) << c.r;
  }
}

TEST_F(WeightedRandomSelectorTest, ZeroTotalDrawsTheFirstRowThenOthersCanCome) {
  const std::vector<Row> rows{MakeRow("a", 0, 1), MakeRow("b", 0, 1)};
  EXPECT_EQ(WRS::SelectRandom(rows), "a");
  // Both rows weighed 0 + 1 * 0 = 0. The miss lifts b to 0 + 1 * 1 = 1 while a stays at 0.
  EXPECT_EQ(Counters(rows), (std::vector<int>{0, 1}));
  // Now only b has weight.
  EXPECT_EQ(WRS::SelectRandom(rows), "b");
  EXPECT_EQ(Counters(rows), (std::vector<int>{1, 0}));
}

TEST(WeightedRandomSelector, DrawPastTheLastSumFallsBackToTheLastWeightedRow) {
  // In single precision 31 vanishes next to -2^30, so the running sums are -2^30, -2^30, 0 while the double-precision
  // total is 31: almost every draw value lies past the last sum.
  const std::vector<Row> rows{MakeRow("neg", -1073741824.0f), MakeRow("small", 31), MakeRow("big", 1073741824.0f),
                              MakeRow("none", 0)};
  EXPECT_EQ(WRS::TotalWeight(rows), 31.0f);
  // Floats just below 2^30 lie 64 apart, so adding 31, less than half a step, changes nothing. The
  // value 20 is past the last sum of 0, and the fallback skips "none", whose weight is 0, and
  // takes "big".
  const Row drawn = WRS::SelectItemAt(rows, 20);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->Id(), "big");
  EXPECT_EQ(Counters(rows), (std::vector<int>{1, 1, 0, 1}));

  // With no positive weight at all nothing is drawn and no counter moves.
  const std::vector<Row> negative{MakeRow("x", -1), MakeRow("y", -2)};
  EXPECT_FALSE(WRS::SelectItemAt(negative, 1));
  EXPECT_EQ(Counters(negative), (std::vector<int>{0, 0}));
}

TEST_F(WeightedRandomSelectorTest, CraftedPrecisionListAlwaysDraws) {
  const std::vector<Row> rows{MakeRow("neg", -1073741824.0f), MakeRow("small", 31), MakeRow("big", 1073741824.0f)};
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(WRS::SelectRandomItem(rows));
}

TEST_F(WeightedRandomSelectorTest, EmptyListDrawsNothing) {
  const std::vector<Row> empty;
  EXPECT_FALSE(WRS::SelectRandomItem(empty));
  EXPECT_EQ(WRS::SelectRandom(empty), "");
  EXPECT_TRUE(WRS::SelectRandomItemsNoRepeating(empty, 0).empty());
  EXPECT_TRUE(WRS::SelectRandomRepeating(empty, 0).empty());

  const std::vector<std::shared_ptr<WeightedItem<int>>> ints;
  // With nothing drawn the result is the id type's empty value: 0 here, an empty string above.
  EXPECT_EQ(WRS::SelectRandom(ints), 0);
}

TEST_F(WeightedRandomSelectorTest, RepeatingDraws) {
  // Starting at 5 makes the return to 0 visible.
  const std::vector<Row> one{MakeRow("only", 1, 1, 5)};
  const std::vector<Row> three = WRS::SelectRandomItemsRepeating(one, 3);
  ASSERT_EQ(three.size(), 3u);
  for (const Row& r : three) EXPECT_EQ(r, one[0]);
  EXPECT_EQ(one[0]->DropsAmount(), 0);
  EXPECT_EQ(WRS::SelectRandomRepeating(one, 2), (std::vector<std::string>{"only", "only"}));
  EXPECT_TRUE(WRS::SelectRandomItemsRepeating(one, -1).empty());

  // Each draw sees the counters of the ones before: a zero-weight row with a multiplier starts to come up.
  const std::vector<Row> rows{MakeRow("common", 1), MakeRow("rare", 0, 1)};
  std::map<std::string, int> seen;
  for (const std::string& id : WRS::SelectRandomRepeating(rows, 200)) ++seen[id];
  // Rare weighs as much as its misses: 0 right after it is drawn, then 1, 2 and so on, against 1
  // for common. It comes up about every 2.7 draws, some 73 times in 200, so 40 leaves wide room.
  EXPECT_GT(seen["rare"], 40);
  EXPECT_GT(seen["common"], 40);
}

TEST_F(WeightedRandomSelectorTest, NonRepeatingDrawsTakeDifferentRows) {
  const std::vector<Row> rows{MakeRow("a", 1), MakeRow("b", 2, 1), MakeRow("c", 3), MakeRow("d", 0.5f)};
  const std::vector<Row> all = WRS::SelectRandomItemsNoRepeating(rows, 4);
  EXPECT_EQ(std::set<Row>(all.begin(), all.end()), std::set<Row>(rows.begin(), rows.end()));
  EXPECT_EQ(Counters(rows), (std::vector<int>{0, 0, 0, 0}));

  // Rows not drawn gain the amount; the drawn ones end at 0.
  const std::vector<std::string> two = WRS::SelectRandomNoRepeating(rows, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
  for (const Row& r : rows) {
    const bool drawn = r->Id() == two[0] || r->Id() == two[1];
    EXPECT_EQ(r->DropsAmount(), drawn ? 0 : 2) << r->Id();
  }
}

TEST_F(WeightedRandomSelectorTest, NonRepeatingDrawOfMoreThanTheListFails) {
  const std::vector<Row> one{MakeRow("only", 1, 0, 3)};
  try {
    WRS::SelectRandomItemsNoRepeating(one, 2);
    FAIL() << "expected an argument error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "More items are requested than transferred in the list.");
  }
  EXPECT_THROW(WRS::SelectRandomNoRepeating(one, 2), std::invalid_argument);
  // The count is checked before drawing starts, so a refused request leaves the counter at 3.
  EXPECT_EQ(one[0]->DropsAmount(), 3);
}

TEST_F(WeightedRandomSelectorTest, DrawsFollowTheWeights) {
  const std::vector<Row> rows{MakeRow("a", 1), MakeRow("b", 3)};
  std::map<std::string, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[WRS::SelectRandom(rows)];
  // 3 / (1 + 3) = 0.75. Over 4000 draws the standard deviation is about 0.007, so 0.04 allows for
  // chance; with multipliers of 0 the misses do not shift the weights.
  EXPECT_NEAR(seen["b"] / 4000.0, 0.75, 0.04);
}

TEST_F(WeightedRandomSelectorTest, RawPointerRowsWork) {
  WeightedItem<int> a(1, 0, 1, 0), b(2, 0, 0, 0);
  const std::vector<IWeightedItem<int>*> rows{&a, &b};
  EXPECT_EQ(WRS::SelectRandom(rows), 1);
  EXPECT_EQ(b.DropsAmount(), 1);
}

}  // namespace
}  // namespace game
