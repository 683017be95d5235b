/*
 * Passes the start and end of a level on twice, as a log line and as a call on the sink. Construct
 * must come first, since both reports go through the pointer it stores.
 */
#include "match/analytics/analytics_manager.h"

#include "engine/core/log.h"
#include "match/analytics/analytics_sdk.h"

namespace game {

void AnalyticsManager::Construct(IAnalyticsSdk& sdk) { _sdk = &sdk; }

void AnalyticsManager::StartLevel(const std::string& levelName) {
  engine::Log::Info("{} started", levelName);
  _sdk->GameStarted(levelName);
}

void AnalyticsManager::FinishLevel(const std::string& levelName, bool result) {
  engine::Log::Info("{} finished, result {}", levelName, result ? "True" : "False");
  _sdk->GameFinished(result, 0, levelName);
}

}  // namespace game

DESCRIBE(game::AnalyticsManager, engine::Object, NAMESPACE("Implementations.Analytics"), INJECT(Construct));
