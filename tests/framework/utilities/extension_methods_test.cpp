/*
 * Checks the helpers for number texts, weighted and shuffled random picks, sequences and layer
 * masks, and with them the stop watch and the vector component helpers. Most tests run a table or
 * a few literal inputs through one helper and compare exact results. Helpers that draw random
 * numbers need a living engine, whose seed decides the draws; those tests use the fixture or build
 * an engine themselves. The random checks therefore assert bounds, permutations and proportions,
 * not particular values.
 */
#include "framework/utilities/extension_methods.h"

#include <filesystem>
#include <locale>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "framework/utilities/layer_mask_extension.h"
#include "framework/utilities/stop_watch.h"
#include "framework/utilities/vector3_extension_methods.h"

namespace game {
namespace {

namespace EM = ExtensionMethods;

class ExtensionMethodsTest : public ::testing::Test {
 protected:
  // Each test gets a new engine with the same seed, so its draws do not depend on which tests ran
  // before it.
  engine::Engine engine{{.seed = 1, .contentDir = "", .dataDir = std::filesystem::temp_directory_path().string()}};
};

// From 1000 up the value is divided by 1000 and cut, not rounded, to two decimals: 1999 gives
// 1.99k. When both decimals are zero they are dropped, so 1009 gives 1k, but 1500 keeps 1.50k.
// Negative values are never shortened, and there is no unit above k.
TEST(ExtensionMethods, ShortenToK) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0, "0"},          {5, "5"},        {999, "999"},    {999.5f, "999.5"}, {-1500, "-1500"},
      {-2.25f, "-2.25"}, {1000, "1k"},    {1009, "1k"},    {1010, "1.01k"},   {1050, "1.05k"},
      {1099, "1.09k"},   {1500, "1.50k"}, {1999, "1.99k"}, {12345, "12.34k"}, {1000000, "1000k"},
  };
  for (const auto& c : cases) EXPECT_EQ(EM::ShortenToK(c.value), c.text) << c.value;
}

// 0.125 and 0.375 are exact in binary, so they are true ties: the first goes down to 0.12 and the
// second up to 0.38. Rounding halves up would give 0.13.
TEST(ExtensionMethods, FormatToPriceStringRoundsTiesToEven) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.125f, "0.12"}, {0.375f, "0.38"}, {2, "2.00"}, {2.5f, "2.50"}, {-0.125f, "-0.12"}, {1234.5f, "1234.50"},
  };
  for (const auto& c : cases) EXPECT_EQ(EM::FormatToPriceString(c.value), c.text) << c.value;
}

// A numeric convention with a decimal comma and group separators, as some cultures use.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The grouping string holds the number 3 as a character value, not the digit: groups of three.
  // Under this convention 1234.5 would read 1.234,50.
  std::string do_grouping() const override { return "\3"; }
};

TEST(ExtensionMethods, NumberTextsIgnoreTheGlobalLocale) {
  // The new locale owns the facet and deletes it, so nothing here has to free it.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::string price = EM::FormatToPriceString(2.5f);
  const std::string shortText = EM::ShortenToK(999.5f);
  const std::string thousands = EM::FormatToPriceString(1234.5f);
  // Restored before the first check, so that neither a failure message nor a later test runs under
  // the comma convention.
  std::locale::global(previous);
  EXPECT_EQ(price, "2.50");
  EXPECT_EQ(shortText, "999.5");
  EXPECT_EQ(thousands, "1234.50");
}

TEST(ExtensionMethods, ReplaceSpaceReplacesEveryRun) {
  // The runs at both ends are replaced as well, not trimmed, and a run of mixed spaces and tabs
  // gives a single replacement.
  EXPECT_EQ(EM::ReplaceSpace("  a \t b\n\nc  ", "_"), "_a_b_c_");
  EXPECT_EQ(EM::ReplaceSpace("abc", "_"), "abc");
  EXPECT_EQ(EM::ReplaceSpace("a b", ""), "ab");
}

TEST_F(ExtensionMethodsTest, GetRandomDictionaryKeyFollowsWeights) {
  const std::map<int, int> zeroThenThree{{5, 0}, {7, 3}};
  // Key 5 comes first but has no weight, so a pick that let the lowest draw fall on it would show
  // up here.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(EM::GetRandomDictionaryKey(zeroThenThree), 7);
  EXPECT_EQ(EM::GetRandomDictionaryKey(std::map<int, int>{}), -1);
  // With a total weight of zero there is nothing to pick, and the result is -1, as for an empty
  // map.
  EXPECT_EQ(EM::GetRandomDictionaryKey(std::map<int, int>{{1, 0}, {2, 0}}), -1);

  // Every key with weight comes up, roughly in proportion.
  const std::vector<std::pair<int, int>> weights{{10, 1}, {20, 3}};
  std::map<int, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[EM::GetRandomDictionaryKey(weights)];
  EXPECT_EQ(seen.size(), 2u);
  // The expected share is 3 / (1 + 3) = 0.75. Over 4000 draws the standard deviation is about
  // 0.007, so the tolerance is wide enough for chance but not for equal weights, which would give
  // 0.5.
  EXPECT_NEAR(seen[20] / 4000.0, 0.75, 0.05);
}

TEST_F(ExtensionMethodsTest, ShuffleOfOneElementDrawsNothing) {
  engine::RandomGenerator& shared = EM::SharedRandom();
  // A copy keeps the generator's state from before the shuffle. The next numbers are later drawn
  // from copies too, and they match only if the shuffle took no draw.
  const engine::RandomGenerator before = shared;
  std::vector<int> one{42};
  EM::Shuffle(std::span<int>(one));
  EXPECT_EQ(one, std::vector<int>{42});
  engine::RandomGenerator after = shared;
  engine::RandomGenerator untouched = before;
  EXPECT_EQ(after.NextUInt(), untouched.NextUInt());
}

TEST_F(ExtensionMethodsTest, ShufflesArePermutationsAndVary) {
  const std::vector<int> sorted = EM::GenerateNumsArray(10);
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(EM::GenerateNumsArray(0).empty());
  // A negative count throws, while zero is valid and gives an empty array.
  EXPECT_THROW(EM::GenerateNumsArray(-1), std::length_error);

  std::set<std::vector<int>> orders;
  for (int i = 0; i < 20; ++i) {
    std::vector<int> a = EM::GenerateShuffledNumsArray(10);
    std::vector<std::string> b{"a", "b", "c", "d", "e", "f"};
    EM::Shuffle(b);
    // Shuffling may only reorder: a lost or doubled element fails here.
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), sorted.begin()));
    EXPECT_TRUE(
        std::is_permutation(b.begin(), b.end(), std::vector<std::string>{"a", "b", "c", "d", "e", "f"}.begin()));
    orders.insert(a);
  }
  // Ten elements have 3,628,800 orders, so repeats among 20 shuffles are rare; the bound still
  // leaves room for a few.
  EXPECT_GT(orders.size(), 15u);
}

TEST(ExtensionMethods, SharedRandomIsSeededPerEngine) {
  const auto firstDraws = [] {
    // The engine is destroyed when the lambda returns, so the second call starts over from seed 7
    // instead of continuing the first sequence.
    engine::Engine engine({.seed = 7, .contentDir = "", .dataDir = std::filesystem::temp_directory_path().string()});
    return EM::GenerateShuffledNumsArray(12);
  };
  const std::vector<int> a = firstDraws();
  const std::vector<int> b = firstDraws();
  EXPECT_EQ(a, b);
}

TEST_F(ExtensionMethodsTest, RandomPointInBoundsIsAnOffsetWithinExtents) {
  // The centre is far from the origin so that adding it would break every bound. Callers who want
  // a world position must add it themselves. The zero extent must give exactly zero.
  const Bounds box{{100, 100, 100}, {1, 2, 0}};
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 p = EM::GetRandomPointInBounds(box);
    EXPECT_LE(std::abs(p.x), 1.0f);
    EXPECT_LE(std::abs(p.y), 2.0f);
    EXPECT_EQ(p.z, 0.0f);
  }
}

// The layer number wraps at 32, so layer 35 tests bit 3. Layer 31 is the sign bit, which must work
// although the mask is then negative.
TEST(ExtensionMethods, LayerContainment) {
  const int bit3 = 1 << 3;
  const struct {
    int mask, layer;
    bool contained;
  } cases[] = {
      {bit3, 3, true}, {bit3, 35, true}, {bit3, 4, false}, {0, 0, false}, {-1, 31, true}, {1 << 31, 31, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LayerMaskExtension::Contains(c.mask, c.layer), c.contained) << c.mask << " " << c.layer;
    EXPECT_EQ(EM::ContainsLayer(c.mask, c.layer), c.contained);
  }
}

TEST(ExtensionMethods, EveryYieldsEachIndexthElementLazily) {
  const std::vector<int> nums{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const auto collect = [](auto&& view) {
    std::vector<int> out;
    for (int v : view) out.push_back(v);
    return out;
  };
  EXPECT_EQ(collect(EM::Every(nums, 3)), (std::vector<int>{0, 3, 6, 9}));
  EXPECT_EQ(collect(EM::Every(nums, 1)), nums);
  // A step of zero is harmless on an empty source, because the step is first used when an element
  // is reached.
  EXPECT_EQ(collect(EM::Every(std::vector<int>{}, 0)), std::vector<int>{});

  // Each walk reads the source anew.
  std::vector<int> source{1, 2, 3};
  // The view refers to the vector instead of copying it, so the change to source[2] below shows in
  // the second walk.
  auto every2 = EM::Every(source, 2);
  EXPECT_EQ(collect(every2), (std::vector<int>{1, 3}));
  source[2] = 30;
  EXPECT_EQ(collect(every2), (std::vector<int>{1, 30}));

  auto byZero = EM::Every(nums, 0);  // nothing runs until the first element is reached
  EXPECT_THROW(collect(byZero), std::domain_error);
}

struct Shape {
  virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Disc final : Circle {};

TEST(ExtensionMethods, FirstOfTypeMatchesTheExactClass) {
  std::vector<std::shared_ptr<Shape>> shapes{std::make_shared<Disc>(), std::make_shared<Shape>(),
                                             std::make_shared<Circle>()};
  // The Disc in front is also a Circle by inheritance, but only an object whose own class is
  // Circle matches, so the last element is found.
  EXPECT_EQ(&EM::FirstOfType<Circle>(shapes), shapes[2].get());
  EXPECT_EQ(&EM::FirstOfType<Shape>(shapes), shapes[1].get());
  shapes.pop_back();
  // With the Circle gone, the remaining Disc still does not count and the search throws.
  EXPECT_THROW(EM::FirstOfType<Circle>(shapes), std::out_of_range);
}

TEST(ExtensionMethods, SnatchFirstRemovesTheFirstElement) {
  std::vector<int> list{4, 5, 6};
  EXPECT_EQ(EM::SnatchFirst(list), 4);
  EXPECT_EQ(list, (std::vector<int>{5, 6}));
  std::set<int> set{9, 3, 7};
  // A set is walked in sorted order, so its first element is the smallest, not the first one
  // inserted.
  EXPECT_EQ(EM::SnatchFirst(set), 3);
  EXPECT_EQ(set, (std::set<int>{7, 9}));

  std::vector<int> emptyList;
  std::set<int> emptySet;
  EXPECT_THROW(EM::SnatchFirst(emptyList), std::out_of_range);
  EXPECT_THROW(EM::SnatchFirst(emptySet), std::out_of_range);
}

TEST_F(ExtensionMethodsTest, SnatchRandomRemovesWhatItReturns) {
  std::vector<std::string> empty;
  // Unlike SnatchFirst, an empty list does not throw here.
  EXPECT_EQ(EM::SnatchRandom(empty), "");
  EXPECT_TRUE(empty.empty());

  std::vector<std::string> list{"a", "b", "c", "d"};
  std::set<std::string> taken;
  while (!list.empty()) {
    const size_t before = list.size();
    const std::string picked = EM::SnatchRandom(list);
    EXPECT_EQ(list.size(), before - 1);
    // The elements are distinct, so none equal to the pick may remain once it is removed.
    EXPECT_EQ(std::count(list.begin(), list.end(), picked), 0);
    taken.insert(picked);
  }
  EXPECT_EQ(taken, (std::set<std::string>{"a", "b", "c", "d"}));
}

TEST(StopWatch, AccumulatesOnlyWhileActive) {
  StopWatch paused(2, false);
  paused.Tick(1);
  EXPECT_EQ(paused.Time, 2.0f);
  // Reset clears the time only; a paused watch stays paused.
  paused.Reset();
  EXPECT_EQ(paused.Time, 0.0f);
  EXPECT_FALSE(paused.IsActive);

  StopWatch watch(0, true);
  watch.Tick(0.25f);
  watch.Tick(0.5f);
  // The limit is inclusive. 0.25 + 0.5 is exact in binary, so equality can be tested.
  EXPECT_TRUE(watch.Check(0.75f));
  EXPECT_FALSE(watch.Check(0.76f));
  watch.Pause();
  watch.Tick(1);
  EXPECT_EQ(watch.Time, 0.75f);
  watch.Resume();
  watch.Tick(1);
  // The second ticked during the pause is lost: 0.75 + 1 = 1.75.
  EXPECT_EQ(watch.Time, 1.75f);
}

TEST(Vector3ExtensionMethods, ReplaceOneComponent) {
  namespace V = Vector3ExtensionMethods;
  const glm::vec3 v(1, 2, 3);
  EXPECT_EQ(V::WithX(v, 9), glm::vec3(9, 2, 3));
  EXPECT_EQ(V::WithY(v, 9), glm::vec3(1, 9, 3));
  EXPECT_EQ(V::WithZ(v, 9), glm::vec3(1, 2, 9));
  EXPECT_EQ(V::ExcludeX(v), glm::vec3(0, 2, 3));
  EXPECT_EQ(V::ExcludeY(v), glm::vec3(1, 0, 3));
  EXPECT_EQ(V::ExcludeZ(v), glm::vec3(1, 2, 0));
  // 0.5 is taken from x and y, which puts the middle of the viewport at the origin, and z is
  // dropped.
  EXPECT_EQ(V::ViewportCenter(glm::vec3(0.75f, 0.25f, 8)), glm::vec3(0.25f, -0.25f, 0));
}

}  // namespace
}  // namespace game
