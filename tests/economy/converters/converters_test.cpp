/*
 * Turns rewards, prices and held items into items or item definitions through the converters
 * manager, and checks which converter it picks. Each test passes its own converter list to
 * StartWith, because the order of that list is part of what is tested. An exact match on source
 * and target types goes before a match by assignable types, wherever the two stand in the list.
 */
#include <gtest/gtest.h>

#include "economy/cases/cases_manager.h"
#include "economy/converters/item_converters.h"
#include "economy/economy_fixture.h"
#include "economy/items/item_data.h"

namespace game::testing {

/// A converter from items to item definitions, to check that an exact match comes first.
class ItemDataProbeConverter final : public Converter<Item, ItemData> {
  DESCRIBED(ItemDataProbeConverter);

 public:
  void Initialize() override {}
  // Returning null makes the probe's use visible: StaticDataConverter would find a definition for
  // the same item.
  IData* Convert(IData*) override { return nullptr; }
};

namespace {

// Installs the cases manager as well, so that a CaseReward has a definition to resolve to.
class ConvertersTest : public EconomyTest {
 protected:
  ConvertersTest() {
    folder.WriteContent("cases/chest", R"({"$type": "CaseData", "_attributes": [{"Key": {"$type": "StaticsTag"},
      "Value": [{"$type": "IdAttribute", "_value": "chest"}, {"$type": "AmountAttribute", "_value": 1}]}]})");
    folder.WriteContent("configs/cases", R"({"$type": "CasesConfig", "_caseDatas": ["cases/chest"]})");
  }
  // Takes a JSON array of converters. Start runs these installers after the economy's own and in
  // this order, so the cases manager is installed before the converters.
  void StartWith(const std::string& converters) {
    moreInstallers = {R"({"$type": "CasesManagerInstaller", "_casesConfig": "configs/cases"})",
                      R"({"$type": "ConvertersManagerInstaller", "_converters": )" + converters + "}"};
    Start();
  }
  ConvertersManager& converters() { return *container->Get<ConvertersManager>(); }
  static std::string IdOf(Item* item) { return item ? item->Id() + ":" + std::to_string(item->Amount()) : "null"; }
};

constexpr const char* kBoth = R"([{"$type": "ItemConverter"}, {"$type": "StaticDataConverter"}])";

TEST_F(ConvertersTest, RecordsBecomeItemsThroughOneReusedItem) {
  StartWith(kBoth);
  Item own("gems", 4);
  // A source that already is an Item comes back as the same object, not a copy.
  EXPECT_EQ(converters().Convert<Item>(&own), &own);

  ItemReward reward("stars", 5);
  ItemPrice price("gems", 2);
  Item* first = converters().Convert<Item>(&reward);
  EXPECT_EQ(IdOf(first), "stars:5");
  Item* second = converters().Convert<Item>(&price);
  // Both conversions return the same object, so the second overwrites the first: "stars:5" becomes
  // "gems:2". A caller must read or copy the result before converting again.
  EXPECT_EQ(second, first);
  EXPECT_EQ(IdOf(first), "gems:2");

  // An attributable without id or amount.
  AttributableContainer bare;
  EXPECT_EQ(IdOf(converters().Convert<Item>(&bare)), ":0");
  EXPECT_EQ(converters().Convert<ItemData>(&bare), nullptr);
  // A null source is a caller's error and throws, while a record with no match only yields null.
  EXPECT_THROW(converters().Convert<Item>(nullptr), std::invalid_argument);
}

TEST_F(ConvertersTest, RecordsBecomeTheirDefinitions) {
  StartWith(kBoth);
  ItemData* stars = items().GetItemData("stars");
  EXPECT_EQ(converters().Convert<ItemData>(stars), stars);
  ItemReward reward("stars", 5);
  EXPECT_EQ(converters().Convert<ItemData>(&reward), stars);
  ItemPrice price("gems", 1);
  EXPECT_EQ(converters().Convert<ItemData>(&price), items().GetItemData("gems"));
  Item held("stars", 1);
  EXPECT_EQ(converters().Convert<ItemData>(&held), stars);
  ItemReward unknown("nothing", 1);
  // An id that no definition has gives null without throwing.
  EXPECT_EQ(converters().Convert<ItemData>(&unknown), nullptr);

  // A case is no item definition: only the untyped request yields it.
  CaseReward chest("chest");
  EXPECT_EQ(converters().Convert(&chest, engine::TypeOf<ItemData>()),
            container->Get<CasesManager>()->GetCaseData("chest"));
  EXPECT_EQ(converters().Convert<ItemData>(&chest), nullptr);
}

// The list puts the probe last and StaticDataConverter first, so list order alone would pick the
// wrong converter for an Item.
TEST_F(ConvertersTest, LookupOrderCacheAndMisses) {
  StartWith(R"([{"$type": "StaticDataConverter"}, {"$type": "ItemConverter"}, {"$type": "ItemDataProbeConverter"}])");
  Item held("stars", 1);
  // The exact pass finds the probe although it comes last.
  IConverter* exact = converters().GetConvertor(engine::TypeOf<Item>(), engine::TypeOf<ItemData>());
  EXPECT_EQ(&exact->Type(), &engine::TypeOf<ItemDataProbeConverter>());
  // The probe's null is final: the manager does not go on to StaticDataConverter, which would
  // return the stars definition.
  EXPECT_EQ(converters().Convert<ItemData>(&held), nullptr);
  ItemReward reward("stars", 1);
  IConverter* assignable = converters().GetConvertor(engine::TypeOf<ItemReward>(), engine::TypeOf<ItemData>());
  // No converter names ItemReward as its exact source, so the second pass takes one that accepts
  // it through a base type.
  EXPECT_EQ(&assignable->Type(), &engine::TypeOf<StaticDataConverter>());
  EXPECT_EQ(converters().GetConvertor(engine::TypeOf<ItemReward>(), engine::TypeOf<ItemData>()), assignable);

  ErrorLog errors;
  // The untyped request looks for a converter even though the source already has the target type.
  // It is made twice to show that each miss is logged, not just the first.
  EXPECT_EQ(converters().Convert(&reward, engine::TypeOf<ItemReward>()), nullptr);
  EXPECT_EQ(converters().Convert(&reward, engine::TypeOf<ItemReward>()), nullptr);
  ASSERT_EQ(errors.lines.size(), 2u);
  EXPECT_EQ(errors.lines[0], "Covertor of source ItemReward to target ItemReward does not exist!");
}

}  // namespace
}  // namespace game::testing

// The lookup test names the probe by "$type" in its converter list, so it needs a type description
// like the game's own converters.
DESCRIBE(game::testing::ItemDataProbeConverter, game::IConverter, SAVABLE("Tests.Converters"));
