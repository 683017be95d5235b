/*
 * Checks that upgrade tracks are bought level by level, paid from the inventory and kept in a save
 * file. The fixture writes the level and config files first, Start() then brings up the manager,
 * and TryUpgrade() moves a track to its next level if all prices of that level can be paid
 * together. Restart() followed by Start() shows what survives in "Upgrades.database". Some tests
 * write that file themselves to see how loading copes with it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/economy_fixture.h"
#include "economy/upgrades/upgrade_manager.h"

namespace game::testing {
namespace {

// The prices are pasted straight after the id attribute inside the JSON array, so the string must
// be empty or begin with a comma. Price() supplies that comma, which lets several prices be joined
// with +.
std::string Level(const std::string& id, const std::string& prices) {
  return R"({"$type": "UpgradeData", "_attributes": [{"Key": {"$type": "StaticsTag"}, "Value": [
    {"$type": "IdAttribute", "_value": ")" +
         id + R"("})" + prices + "]}]}";
}
std::string Price(const std::string& item, int amount) {
  return R"(, {"$type": "PriceAttribute", "_value": {"$type": "ItemPrice", "_itemId": ")" + item + R"(", "_amount": )" +
         std::to_string(amount) + "}}";
}

// "armor": 1 (free start), 2 (40 stars), 3 (40 stars and 1 gem); "speed": s1, then s2 without any price.
class UpgradesTest : public EconomyTest {
 protected:
  // Runs before Start(), so the content is in place when the installer's config is loaded.
  UpgradesTest() {
    folder.WriteContent("upgrades/armor_1", Level("armor_1", ""));
    folder.WriteContent("upgrades/armor_2", Level("armor_2", Price("stars", 40)));
    folder.WriteContent("upgrades/armor_3", Level("armor_3", Price("stars", 40) + Price("gems", 1)));
    folder.WriteContent("upgrades/s1", Level("s1", ""));
    folder.WriteContent("upgrades/s2", Level("s2", ""));
    folder.WriteContent("upgrades/d1", Level("d1", ""));
    folder.WriteContent("upgrades/d2", Level("d2", Price("stars", 60) + Price("stars", 60)));
    // "speed" has levels but no starting upgrade, which gives the tests a track that was never
    // reached. "double" asks for the same item twice in one level.
    folder.WriteContent("configs/upgrades", R"({"$type": "UpgradeConfig", "_upgradeDatabaseKey": "Upgrades",
      "_upgradeDatas": {"armor": ["upgrades/armor_1", "upgrades/armor_2", "upgrades/armor_3"],
                        "speed": ["upgrades/s1", "upgrades/s2"], "double": ["upgrades/d1", "upgrades/d2"]},
      "_startingUpgrades": {"armor": "armor_1", "double": "d1"}})");
    moreInstallers = {R"({"$type": "UpgradeManagerInstaller", "_upgradeConfig": "configs/upgrades"})"};
  }
  UpgradeManager& upgrades() { return *container->Get<UpgradeManager>(); }
  // Turns a missing level into "none", so a failed comparison prints a name instead of reading
  // through a null pointer.
  static std::string Id(UpgradeData* data) { return data ? data->Id() : "none"; }
};

TEST_F(UpgradesTest, UpgradingPaysEveryPriceAndReachesTheNextLevel) {
  Start();
  std::vector<std::string> upgraded;
  Listen(upgrades().OnUpgraded, [&](std::string key) { upgraded.push_back(key); });
  EXPECT_EQ(Id(upgrades().GetUpgradeData("armor")), "armor_1");
  EXPECT_EQ(Id(upgrades().GetNextUpgradeData("armor")), "armor_2");

  // Stars go from 100 to 60 here and from 60 to 20 with the second purchase, which also takes the
  // only gem.
  EXPECT_TRUE(upgrades().TryUpgrade("armor"));
  EXPECT_EQ(Id(upgrades().GetUpgradeData("armor")), "armor_2");
  EXPECT_EQ(inventories().GetItemAmount("stars"), 60);
  EXPECT_EQ(upgraded, std::vector<std::string>{"armor"});

  // Stars enough, but no gem: nothing is paid.
  EXPECT_FALSE(upgrades().TryUpgrade("armor"));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 60);
  inventories().AddItem("gems", 1);
  EXPECT_TRUE(upgrades().TryUpgrade("armor"));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 20);
  EXPECT_EQ(inventories().GetItemAmount("gems"), 0);
  // The last level.
  EXPECT_EQ(upgrades().GetNextUpgradeData("armor"), nullptr);
  EXPECT_FALSE(upgrades().TryUpgrade("armor"));

  // From here on the level can only come from the save, as "armor" would otherwise be back at its
  // starting level armor_1.
  Restart();
  Start();
  EXPECT_EQ(Id(upgrades().GetUpgradeData("armor")), "armor_3");
  auto saved = engine::Json::parse(File("Upgrades.database").value_or("null"));
  EXPECT_TRUE(saved.contains("$type"));
  EXPECT_EQ(saved["armor"], "armor_3");
}

// An unreadable save (damaged or empty) is moved aside with one error; the tracks start at their starting levels and
// can still be bought, and the next purchase writes a sound file again.
TEST_F(UpgradesTest, AnUnreadableSaveIsSetAsideAndBuyingGoesOn) {
  for (const char* text : {R"({"$type": "Dictionary<String)", ""}) {
    SCOPED_TRACE(text);
    // The second pass begins while the first one's container still exists, so that is dropped
    // before the file is replaced. The file set aside earlier is deleted as well, or the check for
    // it below could pass on the old one.
    container.reset();
    installers.clear();
    std::filesystem::remove(dataDir / "Upgrades.database.damaged");
    engine::FileWriter::WriteNow((dataDir / "Upgrades.database").string(), text);
    // Has to exist before Start(), because the unreadable file is reported while starting.
    ErrorLog errors;
    Start();
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "Upgrades.database.damaged"));
    EXPECT_EQ(Id(upgrades().GetUpgradeData("armor")), "armor_1");
    // Each pass spends 40 stars, so the starting 100 would cover both even if the holdings carried
    // over.
    EXPECT_TRUE(upgrades().TryUpgrade("armor"));
    Settle();
    EXPECT_EQ(engine::Json::parse(File("Upgrades.database").value_or("null"))["armor"], "armor_2");
  }
}

// Two prices of 60 stars each need 120 held: with 100 nothing is paid, with 120 both are.
TEST_F(UpgradesTest, PricesOfOneItemAreTestedAsTheirSum) {
  Start();
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
  // Either price alone would pass, as 60 is less than 100; only the sum of 120 shows that the
  // level is too dear.
  EXPECT_FALSE(upgrades().TryUpgrade("double"));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
  EXPECT_EQ(Id(upgrades().GetUpgradeData("double")), "d1");
  inventories().AddItem("stars", 20);
  EXPECT_TRUE(upgrades().TryUpgrade("double"));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 0);
  EXPECT_EQ(Id(upgrades().GetUpgradeData("double")), "d2");
}

TEST_F(UpgradesTest, TracksWithoutAReachedLevelOrWithoutPrices) {
  Start();
  // Never reached: the first level answers, and there is no next one to buy.
  EXPECT_EQ(Id(upgrades().GetUpgradeData("speed")), "s1");
  EXPECT_EQ(upgrades().GetNextUpgradeData("speed"), nullptr);
  EXPECT_FALSE(upgrades().TryUpgrade("speed"));
  EXPECT_EQ(upgrades().GetUpgradeData("unknown"), nullptr);
  EXPECT_FALSE(upgrades().TryUpgrade("unknown"));

  // The config is asked directly, without the reached level that the manager keeps. After s1 comes
  // s2, and an id that is not in the track falls back to the first level.
  auto& config = engine.catalogue().LoadNow<UpgradeConfig>("configs/upgrades");
  EXPECT_EQ(Id(config.GetNextUpgradeDatas("speed", "s1")), "s2");
  EXPECT_EQ(Id(config.GetUpgradeDatas("speed", "nothing")), "s1");
  // A level without price cannot be bought.
  Restart();
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // Start() reads it. It names no "$type" and is still accepted.
  std::ofstream(dataDir / "Upgrades.database") << R"({"speed": "s1"})";
  Start();
  EXPECT_EQ(Id(upgrades().GetNextUpgradeData("speed")), "s2");
  EXPECT_FALSE(upgrades().TryUpgrade("speed"));
  EXPECT_EQ(upgrades().GetUpgradeData("armor")->Id(), "armor_1");  // the save replaces the starting levels
  // armor_1 is both the first level and the starting one, so the line above cannot tell them
  // apart. The missing key shows that the answer is the fallback to the first level.
  EXPECT_FALSE(upgrades().Upgrades().ContainsKey("armor"));
}

}  // namespace
}  // namespace game::testing
