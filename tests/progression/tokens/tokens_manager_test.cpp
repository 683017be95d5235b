/*
 * Runs the token manager inside a started container and checks counts, events and the saved
 * Tokens.database. The fixture writes the token configuration before a test calls Start; Record
 * then attaches listeners, so the vectors hold only later changes. Each test calls Settle before
 * it reads the file.
 */
#include "progression/tokens/tokens_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "economy/economy_fixture.h"

namespace game::testing {
namespace {

class TokensTest : public EconomyTest {
 protected:
  TokensTest() {
    folder.WriteContent("tokens/door", R"({"$type": "Token", "_id": "door"})");
    // "key" starts with one token by default, while "door" is configured but starts without an
    // entry.
    folder.WriteContent("configs/tokens", R"({"$type": "TokensConfig", "_tokensDatabaseKey": "Tokens",
      "_defaultTokensRegister": {"key": 1}, "_tokens": ["tokens/key", "tokens/door"]})");
  }
  std::vector<std::pair<std::string, int32_t>> registered, unregistered;
  void Record() {
    Listen(tokens().OnTokenRegistered, [this](std::string id, int32_t n) { registered.emplace_back(id, n); });
    Listen(tokens().OnTokenUnregistered, [this](std::string id, int32_t n) { unregistered.emplace_back(id, n); });
  }
};

TEST_F(TokensTest, DefaultsAreSavedAsAPlainObjectAndLoadedNextTime) {
  Start();
  Record();
  tokens().RegisterToken("key", 1);
  tokens().RegisterToken("key", 1);
  // The default 1 plus two registrations of 1.
  EXPECT_EQ(tokens().GetTokenAmount("key"), 3);
  EXPECT_EQ(registered, (decltype(registered){{"key", 1}, {"key", 1}}));
  Settle();
  EXPECT_EQ(File("Tokens.database"), R"({"key":3})");
  // Starting again over the same file must give 3: applying the defaults on top would give 4,
  // ignoring the file 1.
  container.reset();
  installers.clear();
  Start();
  EXPECT_EQ(tokens().GetTokenAmount("key"), 3);
}

TEST_F(TokensTest, AnEmptyOrNullFileGivesTheDefaultCounts) {
  for (const char* text : {"", "null"}) {
    SCOPED_TRACE(text);
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "Tokens.database") << text;
    Start();
    EXPECT_EQ(tokens().GetTokenAmount("key"), 1);
    Settle();
    EXPECT_EQ(File("Tokens.database"), R"({"key":1})");
    container.reset();
    installers.clear();
  }
}

TEST_F(TokensTest, OnlyConfiguredTokensChangeAndEmptiedCountsGo) {
  Start();
  Record();
  tokens().RegisterToken("unknown", 4);
  EXPECT_EQ(tokens().GetTokenAmount("unknown"), 0);
  tokens().UnregisterToken("door", 1);  // no entry: nothing, not even an event
  tokens().RegisterToken("door", 2);
  // Taking 5 from 2 stops at 0, yet the event reports the requested 5.
  tokens().UnregisterToken("door", 5);
  EXPECT_EQ(tokens().GetTokenAmount("door"), 0);
  EXPECT_EQ(registered, (decltype(registered){{"door", 2}}));
  EXPECT_EQ(unregistered, (decltype(unregistered){{"door", 5}}));
  Settle();
  // The emptied "door" entry is removed, not saved as 0.
  EXPECT_EQ(File("Tokens.database"), R"({"key":1})");
}

}  // namespace
}  // namespace game::testing
