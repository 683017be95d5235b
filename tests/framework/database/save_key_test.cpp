/*
 * Round-trips objects, lists, integers and plain text through SaveKey and a DatabaseManager, then
 * feeds the loader broken files. Saves are queued and reach the disk when the engine is told of a
 * pause, so a test must call NotifyPause before it loads or reads the file. Put skips that queue
 * and writes chosen text straight to the key's path. The probe classes can be converted because
 * the DESCRIBE lines at the bottom give their names and fields. A rejected file makes the load
 * return false, leaves the target as it was, logs one error and moves the file to a ".damaged"
 * name.
 */
#include "framework/database/save_key.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/engine_test.h"

namespace game::testing {

/// Small savable records standing in for a manager's state.
class SaveProbeEntry : public engine::Described {
  DESCRIBED(SaveProbeEntry);

 public:
  int _count = 0;
  std::string _name;
};

// Derives from the class that the ledger's list declares, so its "$type" in the file must decide
// which class is created.
class SaveProbeRareEntry final : public SaveProbeEntry {
  DESCRIBED(SaveProbeRareEntry);

 public:
  bool _rare = false;
};

/// Described but not savable: save files may not name it.
class SaveProbeSecret final : public SaveProbeEntry {
  DESCRIBED(SaveProbeSecret);
};

// The root object of most tests: one plain number plus a list whose elements may be of a subclass.
class SaveProbeLedger final : public engine::Described {
  DESCRIBED(SaveProbeLedger);

 public:
  int _version = 0;
  std::vector<std::shared_ptr<SaveProbeEntry>> _entries;
};

/// Nests without end, to reach the reader's depth bound.
class SaveProbeNode final : public engine::Described {
  DESCRIBED(SaveProbeNode);

 public:
  // Null ends the chain; the innermost object in the test text simply has no "_child" entry.
  std::shared_ptr<SaveProbeNode> _child;
};

namespace {

class SaveKeyTest : public EngineTest {
 protected:
  // Writes at once under the path the database uses for the key, so the next Load meets exactly
  // this text without a NotifyPause.
  void Put(const std::string& key, const std::string& text) {
    engine::FileWriter::WriteNow(DatabaseManager::PathOf(key), text);
  }
  // The damaged cases edit the JSON of this ledger by searching for its text, such as the version
  // 3 and the rare entry's class name. Changing these values or classes means changing those
  // searches too.
  static SaveProbeLedger Sample() {
    SaveProbeLedger ledger;
    ledger._version = 3;
    auto plain = std::make_shared<SaveProbeEntry>();
    plain->_count = 2;
    plain->_name = "coin";
    auto rare = std::make_shared<SaveProbeRareEntry>();
    rare->_name = "gem";
    rare->_rare = true;
    ledger._entries = {plain, rare};
    return ledger;
  }
  std::string ValidText() const { return SaveKey::ToJson(Sample()); }

  // Constructed after the base fixture's engine and destroyed before it.
  DatabaseManager database;
};

TEST_F(SaveKeyTest, WritesTypedJsonIndentedByTwo) {
  SaveProbeLedger ledger;
  ledger._version = 1;
  ledger._entries = {std::make_shared<SaveProbeEntry>()};
  // The text is compared whole, so it fixes the field order, the "$values" wrapper around lists
  // and the writing of default values such as 0 and an empty name.
  EXPECT_EQ(SaveKey::ToJson(ledger), R"({
  "$type": "Tests.Save.SaveProbeLedger, Game",
  "_version": 1,
  "_entries": {
    "$type": "List<Tests.Save.SaveProbeEntry>, Game",
    "$values": [
      {
        "$type": "Tests.Save.SaveProbeEntry, Game",
        "_count": 0,
        "_name": ""
      }
    ]
  }
})");
}

TEST_F(SaveKeyTest, ReadsBackWhatItWrote) {
  SaveKey::Save(database, "Ledger", Sample());
  engine.NotifyPause(true);  // writes what is queued
  SaveProbeLedger loaded;
  ASSERT_TRUE(SaveKey::Load(database, "Ledger", loaded));
  EXPECT_EQ(loaded._version, 3);
  ASSERT_EQ(loaded._entries.size(), 2u);
  EXPECT_EQ(loaded._entries[0]->_count, 2);
  EXPECT_EQ(loaded._entries[0]->_name, "coin");
  // The cast gives null if the loader made the declared element class instead of the one named in
  // the file.
  auto* rare = dynamic_cast<SaveProbeRareEntry*>(loaded._entries[1].get());
  ASSERT_NE(rare, nullptr);
  EXPECT_TRUE(rare->_rare);
}

TEST_F(SaveKeyTest, ListKeysRoundTrip) {
  const std::vector<std::string> weapons = {"Pistol", "Rifle"};
  SaveKey::Save(database, "UnlockedWeapons", weapons);
  engine.NotifyPause(true);
  std::vector<std::string> loaded;
  ASSERT_TRUE(SaveKey::Load(database, "UnlockedWeapons", loaded));
  EXPECT_EQ(loaded, weapons);
  EXPECT_EQ(File("UnlockedWeapons.database"), SaveKey::ToJson(weapons));
  // The first element is valid and the second is a number. The load must fail as a whole, so the
  // list still holds Pistol and Rifle afterwards, not a lone Pistol.
  Put("UnlockedWeapons", R"({"$type": "List<String>, Game", "$values": ["Pistol", 3]})");
  EXPECT_FALSE(SaveKey::Load(database, "UnlockedWeapons", loaded));
  EXPECT_EQ(loaded, weapons);
}

TEST_F(SaveKeyTest, AbsentKeyLoadsNothingAndLogsNothing) {
  ErrorLog errors;
  SaveProbeLedger loaded;
  // A value other than the default 0 tells an untouched target from one that was reset.
  loaded._version = 9;
  EXPECT_FALSE(SaveKey::Load(database, "Ledger", loaded));
  EXPECT_FALSE(SaveKey::LoadInteger(database, "Playtime", 0, 100));
  EXPECT_FALSE(SaveKey::LoadText(database, "PlayerName"));
  EXPECT_EQ(loaded._version, 9);
  EXPECT_TRUE(errors.lines.empty());
}

// Changes the first match only. A search text that is not found fails the test, so a change in the
// written format cannot leave a case with undamaged text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST_F(SaveKeyTest, DamagedTextIsSetAsideAndNothingIsLoaded) {
  const std::string valid = ValidText();
  // The edited cases each break one thing in otherwise valid text. SaveProbeSecret, for example,
  // does derive from the list's element class, so only its lack of SAVABLE rules it out, while
  // SaveProbeLedger is savable but not an entry. The closed brackets are balanced JSON, so there
  // the missing ends are not the reason for the failure.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut short", valid.substr(0, valid.size() / 2)},
      {"noise", "\x01\x7f garbage {]"},
      {"binary noise", "{\"\xff\xfe\x80\x1b[2J"},
      {"null", "null"},
      {"wrong shape", "[1, 2, 3]"},
      {"wrong field type", Replace(valid, "\"_version\": 3", "\"_version\": \"three\"")},
      {"unknown class", Replace(valid, "Tests.Save.SaveProbeRareEntry", "Tests.Save.Vanished")},
      {"class without the module",
       Replace(valid, "Tests.Save.SaveProbeRareEntry, Game", "Tests.Save.SaveProbeRareEntry")},
      {"class not savable", Replace(valid, "Tests.Save.SaveProbeRareEntry", "Tests.Save.SaveProbeSecret")},
      {"class of another root", Replace(valid, "Tests.Save.SaveProbeLedger", "Tests.Save.SaveProbeEntry")},
      {"class outside the declared base",
       Replace(valid, "Tests.Save.SaveProbeRareEntry", "Tests.Save.SaveProbeLedger")},
      {"null in a list", Replace(valid, "\"$values\": [", "\"$values\": [null, ")},
      {"100000 open brackets", std::string(100000, '[')},
      {"100000 closed brackets", std::string(100000, '[') + std::string(100000, ']')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put("Ledger", c.text);
    // A new log for each case starts the count of error lines at zero.
    ErrorLog errors;
    SaveProbeLedger loaded;
    loaded._version = 9;
    EXPECT_FALSE(SaveKey::Load(database, "Ledger", loaded));
    EXPECT_EQ(loaded._version, 9);
    EXPECT_TRUE(loaded._entries.empty());
    // Must be an ASSERT, because the next check reads the first line.
    ASSERT_EQ(errors.lines.size(), 1u);
    // One printable line, whatever bytes the parser quotes from the file.
    EXPECT_TRUE(std::all_of(errors.lines[0].begin(), errors.lines[0].end(), [](char ch) {
      // The range from space to tilde is printable ASCII. It shuts out line breaks, the escape
      // byte of the binary case and bytes above 0x7f, whether char is signed or not.
      return ch >= ' ' && ch <= '~';
    })) << errors.lines[0];
    EXPECT_FALSE(database.Contain("Ledger"));
    EXPECT_EQ(File("Ledger.database.damaged"), c.text);
    // Frees the name for the next case; otherwise its file would be set aside under a numbered
    // one.
    std::filesystem::remove(DatabaseManager::PathOf("Ledger") + ".damaged");
  }
}

TEST_F(SaveKeyTest, ReaderBoundsTheDepthOfNestedObjects) {
  // Shallow enough for the text check, too deep for the reader: the reader's own bound decides.
  auto nested = [](int depth) {
    // Builds from the innermost object outwards, so a depth of 10 gives 11 nested nodes and 60
    // gives 61.
    std::string text = "{\"$type\": \"Tests.Save.SaveProbeNode, Game\"}";
    for (int i = 0; i < depth; ++i) text = "{\"$type\": \"Tests.Save.SaveProbeNode, Game\", \"_child\": " + text + "}";
    return text;
  };
  SaveProbeNode node;
  Put("Node", nested(10));
  EXPECT_TRUE(SaveKey::Load(database, "Node", node));
  Put("Node", nested(60));
  ErrorLog errors;
  EXPECT_FALSE(SaveKey::Load(database, "Node", node));
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_TRUE(File("Node.database.damaged"));
}

TEST_F(SaveKeyTest, EarlierDamagedFilesAreKept) {
  // None of the three words is valid JSON, so each load sets its file aside. The oldest keeps the
  // plain ".damaged" name and later ones get .1 and .2, so nothing is overwritten.
  for (const char* text : {"first", "second", "third"}) {
    Put("Ledger", text);
    SaveProbeLedger loaded;
    EXPECT_FALSE(SaveKey::Load(database, "Ledger", loaded));
  }
  EXPECT_EQ(File("Ledger.database.damaged"), "first");
  EXPECT_EQ(File("Ledger.database.damaged.1"), "second");
  EXPECT_EQ(File("Ledger.database.damaged.2"), "third");
}

TEST_F(SaveKeyTest, PlainTextKeys) {
  // The spaces at both ends and the unclosed brace must come back unchanged, as text keys are not
  // parsed.
  Put("PlayerName", " Ann {\"x\" ");
  EXPECT_EQ(SaveKey::LoadText(database, "PlayerName"), " Ann {\"x\" ");

  SaveKey::SaveInteger(database, "Playtime", -42);
  engine.NotifyPause(true);
  // Both limits are inclusive: -42 is accepted as the minimum here and 100 as the maximum below.
  EXPECT_EQ(SaveKey::LoadInteger(database, "Playtime", -42, 0), -42);
  Put("Playtime", "100");
  EXPECT_EQ(SaveKey::LoadInteger(database, "Playtime", 0, 100), 100);

  // Covers no digits, trailing letters, a leading space, a fraction, a number too large for 64
  // bits, and values one below and one above the range 0 to 100.
  for (const char* bad : {"", "12x", " 7", "1.5", "99999999999999999999", "-1", "101"}) {
    SCOPED_TRACE(bad);
    Put("GamesSinceLastSmurf", bad);
    ErrorLog errors;
    EXPECT_FALSE(SaveKey::LoadInteger(database, "GamesSinceLastSmurf", 0, 100));
    EXPECT_EQ(errors.lines.size(), 1u);
    // File returns an optional, so for the empty text this still requires that the damaged file
    // exists.
    EXPECT_EQ(File("GamesSinceLastSmurf.database.damaged"), bad);
    std::filesystem::remove(DatabaseManager::PathOf("GamesSinceLastSmurf") + ".damaged");
  }
}

}  // namespace
}  // namespace game::testing

DESCRIBE(game::testing::SaveProbeEntry, engine::Described, SAVABLE("Tests.Save"), FIELD(_count), FIELD(_name));
DESCRIBE(game::testing::SaveProbeRareEntry, game::testing::SaveProbeEntry, SAVABLE("Tests.Save"), FIELD(_rare));
// NAMESPACE gives the class a name without making it savable, which the "class not savable" case
// depends on.
DESCRIBE(game::testing::SaveProbeSecret, game::testing::SaveProbeEntry, NAMESPACE("Tests.Save"));
DESCRIBE(game::testing::SaveProbeLedger, engine::Described, SAVABLE("Tests.Save"), FIELD(_version), FIELD(_entries));
DESCRIBE(game::testing::SaveProbeNode, engine::Described, SAVABLE("Tests.Save"), FIELD(_child));
