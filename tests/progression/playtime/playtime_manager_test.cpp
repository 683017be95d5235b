/*
 * Runs a PlaytimeManager in a full container and steps game time frame by frame to check what it
 * counts, announces and saves. A save is placed on disk before Run() where a test needs a starting
 * count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "progression/playtime/playtime_manager.h"
#include "progression/progression_fixture.h"

namespace game::testing {
namespace {

class PlaytimeTest : public ProgressionTest {
 protected:
  void Run() { StartWith({R"({"$type": "PlaytimeManagerInstaller"})"}); }
  PlaytimeManager& playtime() { return *container->Get<PlaytimeManager>(); }
  /// Seconds of game time, a frame at a time.
  void Play(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(PlaytimeTest, EveryFullMinuteIsQueuedAndAnnounced) {
  // One second short of a full minute, so a single counted second triggers the announcement.
  std::ofstream(dataDir / "Playtime.database") << "59";
  Run();
  Frames(1);
  ASSERT_TRUE(playtime().IsEnabled());
  std::vector<double> minutes;
  Listen(playtime().OnTimeSpend, [&](double s) { minutes.push_back(s); });
  Play(1.05);
  EXPECT_EQ(minutes, std::vector<double>{60});
  Settle();
  EXPECT_EQ(File("Playtime.database"), "60");

  // Stopped time does not count.
  engine.time.SetTimeScale(0);
  // Frames still run here; their scaled length is zero, so the count stays at 60.
  Play(3);
  EXPECT_EQ(playtime().SecondsPlayed(), 60);
}

TEST_F(PlaytimeTest, CountsNoOneCouldHavePlayedStartAgainFromZero) {
  // The largest count would overflow at the next second; a negative one is no count at all.
  for (const char* saved : {"2147483647", "-5"}) {
    SCOPED_TRACE(saved);
    std::ofstream(dataDir / "Playtime.database") << saved;
    ErrorLog errors;
    Run();
    Play(2.05);
    EXPECT_EQ(playtime().SecondsPlayed(), 2);
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(File("Playtime.database.damaged"), saved);
    Stop();
    std::filesystem::remove(dataDir / "Playtime.database.damaged");
  }
}

TEST_F(PlaytimeTest, PauseAndQuitWriteTheCountAtOnce) {
  Run();
  Play(30.05);
  engine.NotifyPause(true);
  engine.files().Flush();
  EXPECT_EQ(File("Playtime.database"), "30");
  // These two seconds pass between the pause and resume notices and still count, giving 32: the
  // notices write the count but do not stop it.
  Play(2);
  engine.NotifyPause(false);
  engine.files().Flush();
  EXPECT_EQ(File("Playtime.database"), "32");
  Play(1);
  engine.NotifyQuit();
  engine.files().Flush();
  EXPECT_EQ(File("Playtime.database"), "33");
}

}  // namespace
}  // namespace game::testing
