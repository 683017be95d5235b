/*
 * Runs one analytics manager from installer to disposal and compares, line by line, what it logs
 * for a start, a won finish and a finish with an empty level name.
 */
#include "match/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "match/analytics/analytics_manager_installer.h"
#include "match/analytics/analytics_sdk.h"

namespace game::testing {
namespace {

/// Collects the information lines logged while it lives.
class InfoLog {
 public:
  InfoLog() {
    // The sink captures this, so the destructor must put the previous one back before the object
    // is gone.
    _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Info) lines.emplace_back(text);
    });
  }
  ~InfoLog() { engine::Log::SetSink(_previous); }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink _previous;
};

TEST(AnalyticsManager, ReportsStartAndFinishToTheLogAndTheSink) {
  engine::Container container;
  AnalyticsManagerInstaller().Install(container);
  container.Build();
  auto* analytics = container.Get<AnalyticsManager>();
  ASSERT_NE(analytics, nullptr);
  // Made after the container is built, so lines logged during setup stay out of the comparison.
  InfoLog log;
  analytics->StartLevel("Level 4");
  analytics->FinishLevel("Level 4", true);
  // An empty name is still reported, which leaves a leading space.
  analytics->FinishLevel("", false);
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "Level 4 started",
                           "[Analytics] game started: level Level 4",
                           "Level 4 finished, result True",
                           "[Analytics] game finished: level Level 4, complete true, score 0",
                           " finished, result False",
                           "[Analytics] game finished: level , complete false, score 0",
                       }));
  container.Dispose();
}

}  // namespace
}  // namespace game::testing
