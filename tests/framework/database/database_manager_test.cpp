/*
 * Checks how texts saved under a key reach the disk: ProvideImmediatly starts the write at once,
 * while ProvideByQueue waits out a delay in which a later text for that key replaces the earlier
 * one. The fixture sets the delay to 0.5 s and moves time with Step, so tests place themselves
 * before or after it by counting frames. Pausing or quitting cuts the delay short. The last test
 * sets the manager up from content through its installer, with converters that alter the text on
 * its way.
 */
#include "framework/database/database_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/content/catalogue.h"
#include "engine/core/serialization.h"
#include "framework/database/database_config.h"
#include "framework/database/database_manager_installer.h"
#include "support/engine_test.h"

namespace game::testing {

/// Reverses the text; counts its injections.
class ReversingConverter final : public DatabaseConverter {
  DESCRIBED(ReversingConverter);

 public:
  // The braces select the string constructor that takes two iterators, so "abc" comes back as
  // "cba".
  std::string Convert(const std::string& value) override { return {value.rbegin(), value.rend()}; }
  void Construct(engine::Resolver&) { ++injections; }
  int injections = 0;
};

// Paired with ReversingConverter it reveals the order of conversion: reversing first turns "abc"
// into "cba!", appending first would give "!cba".
class SuffixConverter final : public DatabaseConverter {
  DESCRIBED(SuffixConverter);

 public:
  std::string Convert(const std::string& value) override { return value + "!"; }
};

namespace {

class DatabaseManagerTest : public EngineTest {
 protected:
  DatabaseManagerTest() { ConstructDatabase(database, 0.5); }
  // Frames of 1/60 s: the delay of 0.5 s ends in frame 30 or 31.
  static constexpr int kBeforeDelay = 25;
  // Together with kBeforeDelay this makes 35 frames, about 0.58 s, which is past the delay; 25
  // frames alone are about 0.42 s.
  static constexpr int kPastDelay = 10;

  DatabaseManager database;
};

// An absent key yields an empty text and one logged error. The error belongs to Receive, since
// asking with Contain adds no line.
TEST_F(DatabaseManagerTest, KeyNeverWrittenIsAbsent) {
  ErrorLog errors;
  EXPECT_FALSE(database.Contain("Wallet"));
  EXPECT_EQ(database.Receive("Wallet"), "");
  EXPECT_EQ(errors.lines, std::vector<std::string>{"Provided key is not exist in database"});
}

// The second text is the shorter one on purpose: writing it over the old contents without
// truncating would leave "shortg first text".
TEST_F(DatabaseManagerTest, ImmediateWriteReplacesTheWholeFile) {
  database.ProvideImmediatly("Wallet", "a long first text");
  Step();
  database.ProvideImmediatly("Wallet", "short");
  Step();
  EXPECT_TRUE(database.Contain("Wallet"));
  EXPECT_EQ(File("Wallet.database"), "short");
  EXPECT_EQ(database.Receive("Wallet"), "short");
}

TEST_F(DatabaseManagerTest, QueuedWritesOfOneKeyCoalesceIntoTheLastText) {
  database.ProvideByQueue("Wallet", "one");
  Step(3);
  database.ProvideByQueue("Wallet", "two");
  database.ProvideByQueue("Wallet", "three");
  // Counted from the first request this is frame 3 + 25 = 28, still short of the 30 that the delay
  // takes.
  Step(kBeforeDelay);
  EXPECT_FALSE(File("Wallet.database"));
  for (int i = 0; i < kPastDelay; ++i) {
    Step();
    const auto text = File("Wallet.database");
    // Looking after each frame would catch "one" or "two" being written on the way. The message is
    // built only on failure, and a failure means that a text is present, so reading it is valid.
    EXPECT_TRUE(!text || *text == "three") << *text;
  }
  EXPECT_EQ(File("Wallet.database"), "three");
  EXPECT_FALSE(database.IsQueued("Wallet"));
}

TEST_F(DatabaseManagerTest, RequestDuringAWriteIsWrittenAfterAFurtherDelay) {
  database.ProvideByQueue("Wallet", "first");
  // Frames without draining the writer: the cycle learns that its write ended only in the next frame, so once the
  // file is on disk the write still counts as running.
  for (int frame = 0; frame < 60 && !File("Wallet.database"); ++frame) {
    // Frame is called directly because Step would also wait for the writer, and the cycle would
    // then no longer be caught in the middle of its write.
    engine.Frame(1.0 / 60);
    // From about the end of the delay on, each frame waits up to 200 ms of real time for the file.
    // The loop can then stop before the next frame tells the cycle that its write is done. Earlier
    // frames skip the wait, as nothing can be written yet.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (!File("Wallet.database") && engine.time.FrameCount() > 28 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(File("Wallet.database"), "first");
  ASSERT_TRUE(database.IsQueued("Wallet"));
  database.ProvideByQueue("Wallet", "second");
  Step(kBeforeDelay);
  EXPECT_EQ(File("Wallet.database"), "first");
  Step(kPastDelay);
  EXPECT_EQ(File("Wallet.database"), "second");
  EXPECT_FALSE(database.IsQueued("Wallet"));
}

// The queued "10" is older than the immediate "11", so it must be dropped; otherwise it would
// overwrite the newer text when its delay ended.
TEST_F(DatabaseManagerTest, ImmediateWriteCancelsTheWaitingOne) {
  database.ProvideByQueue("Playtime", "10");
  Step(5);
  database.ProvideImmediatly("Playtime", "11");
  EXPECT_FALSE(database.IsQueued("Playtime"));
  Step(kBeforeDelay + kPastDelay);
  EXPECT_EQ(File("Playtime.database"), "11");
}

// A failed text is given up, not retried, but the key must not stay marked as queued, or later
// requests for it would wait on a cycle that has ended.
TEST_F(DatabaseManagerTest, FailedWriteLeavesTheQueueAndTheNextRequestWrites) {
  const std::filesystem::path blocker = DatabaseManager::PathOf("Wallet");
  std::filesystem::create_directories(blocker / "inside");  // a folder where the file should go
  {
    ErrorLog errors;
    database.ProvideByQueue("Wallet", "lost");
    Step(kBeforeDelay + kPastDelay);
    EXPECT_FALSE(database.IsQueued("Wallet"));
    EXPECT_EQ(errors.lines.size(), 1u);
  }
  std::filesystem::remove_all(blocker);
  database.ProvideByQueue("Wallet", "kept");
  Step(kBeforeDelay + kPastDelay);
  EXPECT_EQ(File("Wallet.database"), "kept");
}

// Three rounds over two blocked keys make six failed writes and a single line in the log. The
// state is shared by all keys: a success with Tokens ends it, so the next failure of Wallet is
// news again.
TEST_F(DatabaseManagerTest, WritesThatKeepFailingAreLoggedOnce) {
  // Folders where the files should go fail every write of those keys, queued or immediate, frame after frame.
  for (const char* key : {"Wallet", "Levels"})
    std::filesystem::create_directories(std::filesystem::path(DatabaseManager::PathOf(key)) / "inside");
  std::vector<std::string> said;
  // SetSink returns the sink it replaces, which is put back below once the messages are collected,
  // before the lambda's captured list goes away.
  auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { said.emplace_back(text); });
  for (int round = 0; round < 3; ++round) {
    database.ProvideByQueue("Wallet", "stars " + std::to_string(round));
    database.ProvideImmediatly("Levels", "level " + std::to_string(round));
    Step(kBeforeDelay + kPastDelay);
  }
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("Saves cannot be written"), std::string::npos) << said[0];
  // Once a write succeeds, that is said too, and a later failure is logged again.
  database.ProvideImmediatly("Tokens", "3");
  Step(1);
  database.ProvideImmediatly("Wallet", "stars 9");
  Step(1);
  engine::Log::SetSink(previous);
  ASSERT_EQ(said.size(), 3u);
  EXPECT_NE(said[1].find("Saves are written again"), std::string::npos) << said[1];
  EXPECT_NE(said[2].find("Saves cannot be written"), std::string::npos) << said[2];
  EXPECT_EQ(File("Tokens.database"), "3");
}

TEST_F(DatabaseManagerTest, EmptyKeyIsRefused) {
  ErrorLog errors;
  database.ProvideByQueue("", "text");
  database.ProvideImmediatly("", "text");
  // Runs past the delay to show that the queued request was refused outright and does not surface
  // later as a file named only ".database".
  Step(kBeforeDelay + kPastDelay);
  EXPECT_FALSE(database.IsQueued(""));
  EXPECT_FALSE(File(".database"));
  EXPECT_EQ(errors.lines, std::vector<std::string>(2, "Received key is null or empty"));
}

TEST_F(DatabaseManagerTest, PauseAndQuitWriteEverythingQueued) {
  // A pause handler of the game queues a write of its own; it is written with the rest.
  auto handler =
      engine::Delegate<void(bool)>::FromFunction([this](bool) { database.ProvideByQueue("Quests", "paused"); });
  // Subscribed after the database was constructed, and still its write has to be included:
  // "paused" replaces the "early" text queued before.
  engine.onApplicationPause.Subscribe(handler);
  database.ProvideByQueue("Wallet", "coins");
  database.ProvideByQueue("Quests", "early");
  engine.NotifyPause(true);
  // No Step comes before this check, so the files must be complete when NotifyPause returns. The
  // application may get no further frames after a pause.
  EXPECT_EQ(File("Wallet.database"), "coins");
  EXPECT_EQ(File("Quests.database"), "paused");
  EXPECT_FALSE(database.IsQueued("Wallet"));
  engine.onApplicationPause.Unsubscribe(handler);

  // The cycles that were waiting end without writing again.
  ErrorLog errors;
  // A text other than "coins", so a leftover cycle that wrote its old text again would be noticed.
  database.ProvideImmediatly("Wallet", "spent");
  Step(kBeforeDelay + kPastDelay);
  EXPECT_EQ(File("Wallet.database"), "spent");
  EXPECT_TRUE(errors.lines.empty());

  database.ProvideByQueue("Wallet", "last");
  engine.NotifyQuit();
  EXPECT_EQ(File("Wallet.database"), "last");
}

// The delay counts scaled time. At scale 0 the same 35 frames that normally suffice write nothing,
// and the request is kept until time runs again.
TEST_F(DatabaseManagerTest, ScaledTimeHoldsQueuedWrites) {
  engine.time.SetTimeScale(0);
  database.ProvideByQueue("Wallet", "coins");
  Step(kBeforeDelay + kPastDelay);
  EXPECT_FALSE(File("Wallet.database"));
  engine.time.SetTimeScale(1);
  Step(kBeforeDelay + kPastDelay);
  EXPECT_EQ(File("Wallet.database"), "coins");
}

// Uses the plain EngineTest fixture, because the manager has to come from the container and not
// from the fixture.
TEST_F(EngineTest, InstallerRegistersTheDatabaseWithItsConfigAndInjectsConverters) {
  folder.WriteContent("configs/database", R"({"$type": "DatabaseConfig", "_providingDelay": 0.5,
    "_databaseConverters": [{"$type": "ReversingConverter"}, {"$type": "SuffixConverter"}]})");
  auto made = ReadInstaller(R"({"$type": "DatabaseManagerInstaller", "_databaseConfig": "configs/database"})");
  auto& installer = dynamic_cast<DatabaseManagerInstaller&>(*made);

  engine::Container container;
  installer.Install(container);
  container.Build();
  // Injecting the installer is what passes the container on to the converters in its config; the
  // count of 1 below shows that this happens exactly once.
  container.Inject(installer);
  EXPECT_FALSE(container.IsCreated(typeid(DatabaseManager)));  // plain single instance: made on first use

  // Loading by id gives the config object the installer already refers to, so the injection count
  // can be read from it.
  auto& config = engine.catalogue().LoadNow<DatabaseConfig>("configs/database");
  EXPECT_EQ(dynamic_cast<ReversingConverter&>(*config.DatabaseConverters()[0]).injections, 1);
  auto* database = container.Get<DatabaseManager>();
  ASSERT_NE(database, nullptr);
  database->ProvideImmediatly("PlayerName", "abc");
  Step();
  EXPECT_EQ(database->Receive("PlayerName"), "cba!");  // converters in list order
}

}  // namespace
}  // namespace game::testing

// INJECT names the method that the container calls on injection. SuffixConverter needs nothing
// from it and so lists none.
DESCRIBE(game::testing::ReversingConverter, game::DatabaseConverter, INJECT(Construct));
DESCRIBE(game::testing::SuffixConverter, game::DatabaseConverter);
