/*
 * Checks how opponents are generated and how the player's name is saved, with a real
 * OpponentsManager over a small config. Start() writes a config for the wanted star spread and
 * builds a manager over the fixture's database, so calling it again acts as a restart that reads
 * the saved name. Random results are checked by drawing many times and comparing the set or range
 * seen. The name is stored as raw text and not as JSON, which is why the tests compare whole file
 * contents and feed in broken bytes.
 */
#include "progression/opponents/opponents_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "framework/database/database_config.h"
#include "framework/database/database_manager.h"
#include "support/engine_test.h"

namespace game::testing {
namespace {

/// Three avatars and three names; the star spread is written per test.
class OpponentsTest : public EngineTest {
 protected:
  // The second argument is the save delay in seconds. Step(12), 0.2 s of frames, is long enough
  // for a queued write to show up.
  OpponentsTest() { ConstructDatabase(database, 0.1); }

  /// A manager over a fresh config with the given spread, initialized as the container would.
  std::unique_ptr<OpponentsManager> Start(int minDeviation = 5, int maxDeviation = 5) {
    // Both numbers go into the id, so different spreads do not overwrite each other's config, and
    // the installer test can refer to "configs/opponents_5_5" by name.
    const std::string id = "configs/opponents_" + std::to_string(minDeviation) + "_" + std::to_string(maxDeviation);
    folder.WriteContent(id, R"({"$type": "OpponentsConfig",
      "_avatars": {"fox": "sprites/avatars/fox", "owl": "sprites/avatars/owl", "cat": "sprites/avatars/cat"},
      "_names": ["Rusty", "Nova", "Pip"],
      "_minDeviation": )" + std::to_string(minDeviation) +
                                R"(, "_maxDeviation": )" + std::to_string(maxDeviation) + "}");
    auto manager = std::make_unique<OpponentsManager>();
    manager->Construct(engine.catalogue().LoadNow<OpponentsConfig>(id), database);
    manager->Initialize();
    return manager;
  }

  // Outlives the managers built over it within a test, which lets a second Start() read what the
  // first one saved.
  DatabaseManager database;
};

TEST_F(OpponentsTest, StarsLieInTheSpreadAndNeverBelowZero) {
  struct Case {
    int player, minDeviation, maxDeviation, low, high;  // the inclusive range expected
  };
  // The draw runs from player - minDeviation up to but not including player + maxDeviation, then
  // is raised to at least 0. For 1500, 100, 50 that is 1400 to 1549; for 0, 5, 5 it is -5 to 4,
  // seen as 0 to 4. An empty span, as in 10, 0, 0, gives the player's own count.
  for (const Case& c : {Case{0, 5, 5, 0, 4}, Case{10, 0, 0, 10, 10}, Case{10, 0, 1, 10, 10}, Case{10, 3, 3, 7, 12},
                        Case{1500, 100, 50, 1400, 1549}}) {
    SCOPED_TRACE(::testing::Message() << c.player << " -" << c.minDeviation << " +" << c.maxDeviation);
    auto opponents = Start(c.minDeviation, c.maxDeviation);
    std::map<int, int> seen;
    // The widest case has 150 possible values, about 13 draws for each, so both ends of the range
    // can be expected to turn up.
    for (int i = 0; i < 2000; ++i) ++seen[opponents->CreateOpponent(c.player).StarCount];
    EXPECT_EQ(seen.begin()->first, c.low);
    EXPECT_EQ(seen.rbegin()->first, c.high);
  }
}

TEST_F(OpponentsTest, DrawsBelowZeroBecomeZeroSoZeroIsMostFrequent) {
  auto opponents = Start(5, 5);
  std::map<int, int> seen;
  for (int i = 0; i < 5000; ++i) ++seen[opponents->CreateOpponent(0).StarCount];
  // Six of the ten draws (-5..0) land on 0, one each on 1..4.
  EXPECT_GT(seen[0], 2 * seen[1]);
  // Of 5000 draws about 3000 should be zero. The tolerance of 0.03 is 150 draws, more than four
  // standard deviations, so chance alone rarely fails it.
  EXPECT_NEAR(seen[0] / 5000.0, 0.6, 0.03);
}

TEST_F(OpponentsTest, ProfilesUseTheListsAndTheLastOneIsKept) {
  auto opponents = Start();
  // Before the first CreateOpponent the kept profile is empty, not null, so it can be read at any
  // time.
  const OpponentData empty = opponents->OpponentData();
  EXPECT_EQ(empty.Name, "");
  EXPECT_EQ(empty.Icon, "");
  EXPECT_EQ(empty.StarCount, 0);

  const std::set<std::string> names = {"Rusty", "Nova", "Pip"};
  const std::set<std::string> avatars = {"sprites/avatars/fox", "sprites/avatars/owl", "sprites/avatars/cat"};
  std::set<std::string> namesSeen, avatarsSeen;
  for (int i = 0; i < 200; ++i) {
    const OpponentData made = opponents->CreateOpponent(40);
    namesSeen.insert(made.Name);
    avatarsSeen.insert(made.Icon);
    // Drawn between making the profile and comparing it, so the checks below would notice if a
    // lone avatar draw replaced the kept icon.
    avatarsSeen.insert(opponents->GetRandomAvatar());
    EXPECT_EQ(opponents->OpponentData().Name, made.Name);
    EXPECT_EQ(opponents->OpponentData().Icon, made.Icon);
    EXPECT_EQ(opponents->OpponentData().StarCount, made.StarCount);
  }
  EXPECT_EQ(namesSeen, names);
  EXPECT_EQ(avatarsSeen, avatars);

  // A given name takes the place of the random one, while the avatar is still drawn from the
  // configured list.
  const OpponentData target = opponents->CreateOpponent(0, "Target");
  EXPECT_EQ(target.Name, "Target");
  EXPECT_TRUE(avatars.count(target.Icon));
  EXPECT_EQ(opponents->OpponentData().Name, "Target");

  // The copy handed out is the caller's own.
  OpponentData copy = opponents->OpponentData();
  copy.Name = "Changed";
  EXPECT_EQ(opponents->OpponentData().Name, "Target");
}

TEST_F(OpponentsTest, PlayerNameIsKeptAsPlainTextAndBlankNamesAreIgnored) {
  auto opponents = Start();
  EXPECT_EQ(opponents->PlayerName(), "Player");
  Step(12);
  EXPECT_FALSE(File("PlayerName.database")) << "the default is not written";

  // Spaces, tabs and line breaks count as blank, just like the empty string. A blank name neither
  // replaces the current one nor queues a write.
  for (const char* blank : {"", " ", " \t\n "}) {
    opponents->SetPlayerName(blank);
    EXPECT_EQ(opponents->PlayerName(), "Player");
  }
  Step(12);
  EXPECT_FALSE(File("PlayerName.database"));

  // Written at once and as typed, tags and quotes included: no JSON quoting.
  opponents->SetPlayerName("<b>\"Ace\"</b>");
  engine.files().Flush();
  EXPECT_EQ(File("PlayerName.database"), "<b>\"Ace\"</b>");
  // A blank name after a real one keeps the real one, both in memory and on disk; it does not
  // reset to the default.
  opponents->SetPlayerName("  ");
  Step(12);
  EXPECT_EQ(File("PlayerName.database"), "<b>\"Ace\"</b>");

  auto restarted = Start();
  EXPECT_EQ(restarted->PlayerName(), "<b>\"Ace\"</b>");
}

TEST_F(OpponentsTest, ASavedNameTheFieldCouldNotHaveGivenIsSetAside) {
  // The UTF-8 cases fail in different ways: 0xC3 announces a second byte that is missing, and 0xC0
  // 0xAF spells "/" in two bytes where the encoding demands one. The brackets would nest 100000
  // deep if the text were ever parsed as JSON.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {{"empty", ""},
               {"blank", " \n"},
               {"control bytes", "Ac\x01e"},
               {"broken UTF-8", "Ace\xff\xfe"},
               {"cut UTF-8", "Ac\xc3"},
               {"overlong UTF-8", "\xc0\xaf"},
               {"100000 brackets", std::string(100000, '[')}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::FileWriter::WriteNow(DatabaseManager::PathOf("PlayerName"), c.text);
    // Created anew for each case, so the count of one error belongs to this text alone.
    ErrorLog errors;
    auto opponents = Start();
    EXPECT_EQ(opponents->PlayerName(), "Player");
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("Save key PlayerName cannot be read"), std::string::npos) << errors.lines[0];
    EXPECT_EQ(File("PlayerName.database.damaged"), c.text);
    // Removed so that the next case cannot pass on the copy this one left behind.
    std::filesystem::remove(DatabaseManager::PathOf("PlayerName") + ".damaged");
  }
  // Names in any script are names, up to the name field's 30 characters of four bytes each.
  std::string foxes;
  // Each fox takes four bytes in UTF-8, so the name is 120 bytes long but still 30 characters. A
  // limit counted as 30 bytes would reject it.
  for (int i = 0; i < 30; ++i) foxes += "🦊";
  for (const std::string& name : {std::string("Zoë 🦊"), foxes}) {
    engine::FileWriter::WriteNow(DatabaseManager::PathOf("PlayerName"), name);
    EXPECT_EQ(Start()->PlayerName(), name);
  }
}

TEST_F(OpponentsTest, InstallerPassesTheConfigByName) {
  Start();  // writes the config
  std::unique_ptr<engine::Described> installer =
      ReadInstaller(R"({"$type": "OpponentsManagerInstaller", "_opponentsConfig": "configs/opponents_5_5"})");
  // The save must exist before Build(), during which the manager starts up and reads it. The
  // temporary stream closes at the end of the statement, so the text is on disk by then.
  std::ofstream(dataDir / "PlayerName.database") << "Kit";
  engine::Container container;
  // The installer brings the config and the manager but not the database, so the container has to
  // be given one first.
  container.RegisterInstance(&database);
  dynamic_cast<Installer&>(*installer).Install(container);
  container.Build();
  OpponentsManager& opponents = *container.Get<OpponentsManager>();
  EXPECT_EQ(opponents.PlayerName(), "Kit");
  EXPECT_NE(opponents.GetRandomAvatar(), "");
}

}  // namespace
}  // namespace game::testing
