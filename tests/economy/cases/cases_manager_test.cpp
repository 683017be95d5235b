/*
 * Opens loot cases through a real container and checks the rewards, the opening counts and the
 * drop counters. The fixture writes small case configurations, StartCases builds the managers over
 * them, and the tests read state back through the manager, the inventory or the save files. Draws
 * are random by weight, so the content uses weights of 0 and 1 to make each result exact. Restart
 * drains the writes and drops the managers, which lets a test edit a save before the next start
 * reads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "economy/cases/cases_manager.h"
#include "economy/economy_fixture.h"
#include "framework/database/database_manager.h"

namespace game::testing {
namespace {

// "chest" draws 3 rewards: a common row (stars always, gems never: weight 0 and no growth) and a rare row that is
// never drawn either. "empty" has no rarity rows.
constexpr const char* kChest = R"({"$type": "CaseData", "_attributes": [{"Key": {"$type": "StaticsTag"}, "Value": [
    {"$type": "IdAttribute", "_value": "chest"}, {"$type": "AmountAttribute", "_value": 3}]}],
  "_dropDatas": [
    {"$type": "CaseDropData", "_rarity": {"$type": "CommonRarityAttribute"}, "_weight": 1, "_weightMultiplier": 0,
     "_dropsAmount": 0, "_itemsToDrop": [
       {"$type": "WeightedItemDrop", "_id": "stars", "_weight": 1, "_weightMultiplier": 0, "_dropsAmount": 0},
       {"$type": "WeightedItemDrop", "_id": "gems", "_weight": 0, "_weightMultiplier": 0, "_dropsAmount": 5}]},
    {"$type": "CaseDropData", "_rarity": {"$type": "RareRarityAttribute"}, "_weight": 0, "_weightMultiplier": 0,
     "_dropsAmount": 2, "_itemsToDrop": [
       {"$type": "WeightedItemDrop", "_id": "gems", "_weight": 1, "_weightMultiplier": 0, "_dropsAmount": 4}]}]})";

// Adds the cases manager to the economy container. A test must call StartCases before cases(), Row
// or inventories(), because the container does not exist until then.
class CasesTest : public EconomyTest {
 protected:
  CasesTest() {
    folder.WriteContent("cases/chest", kChest);
    folder.WriteContent("cases/empty", R"({"$type": "CaseData", "_attributes": [{"Key": {"$type": "StaticsTag"},
      "Value": [{"$type": "IdAttribute", "_value": "empty"}, {"$type": "AmountAttribute", "_value": 1}]}]})");
    // Ids inside the case data, not these asset paths, are the keys the tests use: "cases/chest"
    // is opened as "chest".
    folder.WriteContent("configs/cases", R"({"$type": "CasesConfig", "_caseDatas": ["cases/chest", "cases/empty"]})");
    moreInstallers = {R"({"$type": "CasesManagerInstaller", "_casesConfig": "configs/cases"})"};
  }
  // Replaces the default reward handlers, which have none for CaseReward. ItemRewardHandler stays
  // because the chest pays out items.
  void StartCases() { Start(R"([{"$type": "ItemRewardHandler"}, {"$type": "CaseRewardHandler"}])"); }
  CasesManager& cases() { return *container->Get<CasesManager>(); }
  // Refers to the live counters, not the configured ones. Take it again after a Restart, which
  // destroys the manager it came from.
  CaseDropData& Row(size_t rarity) { return *cases().DropWeights().Find("chest")->at(rarity); }
  static int32_t Drops(const CaseDropData& row, size_t item) { return row.ItemsToDrop().at(item)->DropsAmount(); }
};

TEST_F(CasesTest, OpeningMergesDrawsGrantsCountsAndLeavesTheConfigurationAlone) {
  StartCases();
  std::vector<std::string> opened;
  Listen(cases().OnCaseOpened, [&](std::string id) { opened.push_back(id); });

  auto rewards = cases().OpenPurchasedCase("chest");
  // The three draws all land on "stars", so they merge into one reward of 0 + 3 instead of three
  // rewards of 1.
  ASSERT_EQ(rewards.size(), 1u);
  auto* stars = dynamic_cast<ItemReward*>(rewards[0].get());
  ASSERT_TRUE(stars);
  EXPECT_EQ(stars->ItemId(), "stars");
  EXPECT_EQ(stars->Amount(), 3);
  EXPECT_EQ(inventories().GetItemAmount("stars"), 103);
  EXPECT_EQ(opened, std::vector<std::string>{"chest"});
  EXPECT_EQ(*cases().CasesOpeningsCounts().Find("chest"), 1);

  // Three draws: the drawn rows back to 0, every other row of the same list up by 3; the rare row's items untouched.
  EXPECT_EQ(Row(0).DropsAmount(), 0);
  // The rare row starts at 2 and is passed over three times: 2 + 3 = 5.
  EXPECT_EQ(Row(1).DropsAmount(), 5);
  EXPECT_EQ(Drops(Row(0), 0), 0);
  // The gems entry of the common row starts at 5 and misses three draws: 5 + 3 = 8.
  EXPECT_EQ(Drops(Row(0), 1), 8);
  // Item counters move only when their own row is drawn, so the rare row's gems keep their 4.
  EXPECT_EQ(Drops(Row(1), 0), 4);
  CaseData* configured = cases().GetCaseData("chest");
  // The configuration must still show 2 and 5, since a later start over an empty save takes its
  // first counters from it.
  EXPECT_EQ(configured->DropDatas()[1]->DropsAmount(), 2);
  EXPECT_EQ(configured->DropDatas()[0]->ItemsToDrop()[1]->DropsAmount(), 5);
  EXPECT_NE(&Row(0), configured->DropDatas()[0].get());
  // The copy shares the rarity object.
  EXPECT_EQ(Row(0).Id(), configured->DropDatas()[0]->Id());

  cases().GenerateRewardsRepeating("chest", 2);
  EXPECT_EQ(*cases().CasesOpeningsCounts().Find("chest"), 1);  // a bare draw is no opening
  // Two more draws miss the gems: 8 + 2 = 10. The counters move even though no opening is counted.
  EXPECT_EQ(Drops(Row(0), 1), 10);
}

// Saved counters are laid over the configured rows: weights come from the configuration, and rows
// or cases it does not have are dropped.
TEST_F(CasesTest, CountersAndOpeningsSurviveARestartButSavedWeightsDoNot) {
  StartCases();
  cases().OpenPurchasedCase("chest");
  cases().OpenPurchasedCase("chest");
  Restart();

  // Edit the save: other weights, a rarity the case no longer lists, and a case the configuration lacks.
  auto text = File("DropWeights.database");
  ASSERT_TRUE(text);
  engine::Json saved = engine::Json::parse(*text);
  saved["chest"]["$values"][0]["_weight"] = 99;
  saved["chest"]["$values"][0]["_itemsToDrop"]["$values"][1]["_weight"] = 50;
  // Copies the rare row and renames its rarity, which gives the save a third row that the chest
  // does not configure.
  engine::Json epic = saved["chest"]["$values"][1];
  std::string rarity = epic["_rarity"]["$type"];
  // The replace below needs "Rare" to be present, as an npos position would make it throw.
  ASSERT_NE(rarity.find("RareRarityAttribute"), std::string::npos);
  epic["_rarity"]["$type"] = rarity.replace(rarity.find("Rare"), 4, "Epic");
  epic["_dropsAmount"] = 77;
  saved["chest"]["$values"].push_back(epic);
  saved["gone"] = saved["chest"];
  // The temporary stream closes at the end of this statement, so the file is complete before
  // StartCases reads it.
  std::ofstream(dataDir / "DropWeights.database") << saved.dump();

  StartCases();
  EXPECT_EQ(*cases().CasesOpeningsCounts().Find("chest"), 2);
  // Two openings of three draws each: 5 + 6 = 11 for the gems, and 2 + 6 = 8 for the rare row
  // below.
  EXPECT_EQ(Drops(Row(0), 1), 11);
  EXPECT_EQ(Row(1).DropsAmount(), 8);
  // The configured weights 1 and 0 win over the edited 99 and 50.
  EXPECT_FLOAT_EQ(Row(0).Weight(), 1);
  EXPECT_FLOAT_EQ(Row(0).ItemsToDrop()[1]->Weight(), 0);
  EXPECT_EQ(cases().DropWeights().Find("chest")->size(), 2u);
  EXPECT_FALSE(cases().DropWeights().ContainsKey("gone"));
  EXPECT_FALSE(cases().CasesOpeningsCounts().ContainsKey("gone"));
}

TEST_F(CasesTest, CountsNoOneCouldHaveReachedAreSetAside) {
  // The largest count would overflow at the next opening or draw; a negative one is no count at all.
  struct Case {
    const char* key;
    std::function<void(engine::Json&)> edit;
  };
  // Each entry spoils one number in one save file: an opening count, a row's counter, then an
  // item's counter. The trailing underscore keeps the name from hiding cases().
  const std::vector<Case> cases_ = {
      {"OpenedCasesCount", [](engine::Json& saved) { saved["chest"] = 2147483647; }},
      {"DropWeights", [](engine::Json& saved) { saved["chest"]["$values"][0]["_dropsAmount"] = 2147483647; }},
      {"DropWeights",
       [](engine::Json& saved) { saved["chest"]["$values"][0]["_itemsToDrop"]["$values"][1]["_dropsAmount"] = -1; }},
  };
  // What one opening leaves on a fresh start.
  StartCases();
  cases().OpenPurchasedCase("chest");
  const int32_t freshDrops = Drops(Row(0), 1);
  Restart();
  // Restart has already drained the writes, so the next start finds an empty folder and begins
  // from the configuration.
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);

  for (const Case& c : cases_) {
    SCOPED_TRACE(c.key);
    StartCases();
    // This first start and restart only produce a well-formed save for the edit to spoil.
    Restart();
    const std::string file = std::string(c.key) + ".database";
    engine::Json saved = engine::Json::parse(File(file).value_or("null"));
    c.edit(saved);
    std::ofstream(dataDir / file) << saved.dump();

    ErrorLog errors;
    StartCases();
    // Exactly one error is expected, and the assertion also guards the index on the next line.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find(c.key), std::string::npos);
    // The rejected text is kept unchanged beside the save.
    EXPECT_EQ(File(file + ".damaged"), saved.dump());
    cases().OpenPurchasedCase("chest");
    EXPECT_EQ(*cases().CasesOpeningsCounts().Find("chest"), 1);
    // After the reset one opening gives 5 + 3 = 8 again, the same as on a fresh start.
    EXPECT_EQ(Drops(Row(0), 1), freshDrops);
    Restart();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
  }
}

TEST_F(CasesTest, StartWritesBothKeysInTheSaveForm) {
  StartCases();
  // Writes are delayed, so the files can be read only after settling.
  Settle();
  auto counts = engine::Json::parse(File("OpenedCasesCount.database").value_or("null"));
  EXPECT_TRUE(counts.contains("$type"));
  EXPECT_EQ(counts["chest"], 0);
  EXPECT_EQ(counts["empty"], 0);
  auto weights = engine::Json::parse(File("DropWeights.database").value_or("null"));
  const engine::Json& row = weights["chest"]["$values"][1];
  EXPECT_NE(row["$type"].get<std::string>().find("CaseDropData"), std::string::npos);
  EXPECT_EQ(row["_dropsAmount"], 2);
  EXPECT_EQ(row["_itemsToDrop"]["$values"][0]["_id"], "gems");
  // Fields are saved under their underscored names, and the accessor's name must not appear as a
  // second copy.
  EXPECT_FALSE(row.contains("DropsAmount"));
}

TEST_F(CasesTest, BadOpeningsFailBeforeCountingOrGranting) {
  StartCases();
  EXPECT_THROW(cases().OpenPurchasedCase("unknown"), std::out_of_range);
  // With no rarity rows there is nothing to draw, and the throw has to come before the count goes
  // up.
  EXPECT_THROW(cases().OpenPurchasedCase("empty"), std::runtime_error);
  EXPECT_EQ(*cases().CasesOpeningsCounts().Find("empty"), 0);
  EXPECT_TRUE(cases().GenerateRewardsRepeating("chest", 0).empty());
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
}

// Listing the same asset twice gives two cases with the id "chest", which must be reported when
// the managers start.
TEST_F(CasesTest, DuplicateCaseIdsFailTheStart) {
  folder.WriteContent("configs/cases", R"({"$type": "CasesConfig", "_caseDatas": ["cases/chest", "cases/chest"]})");
  ErrorLog errors;
  StartCases();
  EXPECT_FALSE(errors.lines.empty());
}

TEST_F(CasesTest, CaseRewardOpensTheCaseAndKeepsTheLastOpening) {
  StartCases();
  auto reward = std::make_shared<CaseReward>("chest");
  auto before = std::dynamic_pointer_cast<CaseRewardStatus>(rewards().GetRewardStatus(reward));
  ASSERT_TRUE(before);
  EXPECT_TRUE(before->CaseId.empty());
  EXPECT_TRUE(before->Rewards.empty());

  auto task = rewards().TryReceive(reward);
  // The reward is granted within the call, so the result can be read without running any frames.
  ASSERT_TRUE(task.IsDone());
  EXPECT_TRUE(task.Result());
  EXPECT_EQ(inventories().GetItemAmount("stars"), 103);
  // Any reward asked about answers with the last opening.
  auto status = std::dynamic_pointer_cast<CaseRewardStatus>(rewards().GetRewardStatus(std::make_shared<CaseReward>()));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->CaseId, "chest");
  ASSERT_EQ(status->Rewards.size(), 1u);
  EXPECT_EQ(static_cast<ItemReward&>(*status->Rewards[0]).Amount(), 3);
}

}  // namespace
}  // namespace game::testing
