/*
 * Checks how leagues unlock from the amount of a point item held, how one of them is selected, and
 * what survives a restart. Three leagues are written as content, and each test starts the program
 * with or without the leagues installer, changes the gems and reads the manager. Unlocking only
 * ever adds, while selection follows its own rules.
 */
#include <gtest/gtest.h>

#include "progression/leagues/leagues.h"
#include "progression/progression_fixture.h"

namespace game::testing {
namespace {

class LeaguesTest : public ProgressionTest {
 protected:
  LeaguesTest() {
    // A league's points are an inclusive minimum: L2 needs 100 gems and L3 needs 300, while L1 is
    // open from 0.
    const std::vector<std::pair<std::string, int>> leagues = {{"L1", 0}, {"L2", 100}, {"L3", 300}};
    for (const auto& [id, points] : leagues)
      folder.WriteContent("leagues/" + id, R"({"$type": "LeagueData", "_attributes": [], "_id": ")" + id +
                                               R"(", "_pointsToUnlock": )" + std::to_string(points) + "}");
    folder.WriteContent("configs/leagues", R"({"$type": "LeaguesConfig", "_databaseKey": "Leagues",
      "_leaguePointItemId": "gems", "_leaguesDatas": ["leagues/L1", "leagues/L2", "leagues/L3"]})");
  }
  LeaguesManager& leagues() { return *container->Get<LeaguesManager>(); }
};

TEST_F(LeaguesTest, HeldPointsUnlockAndSelectTheHighestLeague) {
  // The first run has no leagues installer, so the gems are already held when the manager first
  // starts.
  StartWith({});
  inventories().AddItem("gems", 150);
  Stop();
  StartWith({R"({"$type": "LeaguesManagerInstaller", "_leaguesConfig": "configs/leagues"})"});
  // 150 gems reach L2 (100) but not L3 (300).
  EXPECT_EQ(leagues().SelectedLeagueId(), "L2");
  EXPECT_TRUE(leagues().GetLeagueInfo("L1")->IsUnlocked());
  EXPECT_FALSE(leagues().GetLeagueInfo("L3")->IsUnlocked());
  Settle();
  const std::string saved = *File("Leagues.database");
  EXPECT_NE(saved.find("\"L3\""), std::string::npos) << saved;

  inventories().RemoveItem("gems", 150);
  // Exactly 300 is enough to unlock L3.
  inventories().AddItem("gems", 300);
  EXPECT_TRUE(leagues().GetLeagueInfo("L3")->IsUnlocked());
  EXPECT_TRUE(leagues().GetLeagueInfo("L2")->IsUnlocked());  // never locked again
  // An unlock during play leaves the selection where it was; L3 is not chosen automatically.
  EXPECT_EQ(leagues().SelectedLeagueId(), "L2");
  Settle();
  EXPECT_NE(*File("Leagues.database"), saved);  // a new unlock is saved at once

  // Passing false counts a play without a victory.
  leagues().IncreasePlaysAmount(false);
  EXPECT_EQ(leagues().GetSelectedLeagueInfo()->TotalPlaysAmount(), 1);
  EXPECT_EQ(leagues().GetSelectedLeagueInfo()->VictoriesAmount(), 0);

  int changes = 0;
  Listen(leagues().OnSelectedLeagueChanged, [&](std::string) { ++changes; });
  leagues().SelectNextLeague();
  leagues().SelectNextLeague();  // L3 is the last
  leagues().SelectLeague("L1");
  leagues().SelectPreviousLeague();  // L1 is the first
  // L2 to L3 and L3 to L1 are the two changes; the calls at either end of the list raise no event.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(leagues().SelectedLeagueId(), "L1");
}

TEST_F(LeaguesTest, ALeagueUnlockedInPlayStaysUnlockedWhenThePointsDrop) {
  StartWith({R"({"$type": "LeaguesManagerInstaller", "_leaguesConfig": "configs/leagues"})"});
  inventories().AddItem("gems", 120);
  Settle();
  inventories().RemoveItem("gems", 120);  // unlocking is never undone, and nothing else saves before the restart
  Stop();
  StartWith({R"({"$type": "LeaguesManagerInstaller", "_leaguesConfig": "configs/leagues"})"});
  EXPECT_TRUE(leagues().GetLeagueInfo("L2")->IsUnlocked());
  // At start the highest unlocked league is selected, here from the saved unlock and not from the
  // points held.
  EXPECT_EQ(leagues().SelectedLeagueId(), "L2");
}

}  // namespace
}  // namespace game::testing
