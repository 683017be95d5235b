/*
 * Implements the sink on the engine's log. A start gives the level name and a finish adds outcome
 * and score; the shared prefix tells these lines from the manager's own.
 */
#include "match/analytics/analytics_sdk.h"

#include "engine/core/log.h"

namespace game {

void LogAnalyticsSdk::GameStarted(const std::string& levelName) {
  engine::Log::Info("[Analytics] game started: level {}", levelName);
}

void LogAnalyticsSdk::GameFinished(bool levelComplete, int score, const std::string& levelName) {
  engine::Log::Info("[Analytics] game finished: level {}, complete {}, score {}", levelName, levelComplete, score);
}

}  // namespace game

DESCRIBE(game::IAnalyticsSdk, engine::Described, NAMESPACE("Implementations.Analytics"));
DESCRIBE(game::LogAnalyticsSdk, engine::Object, NAMESPACE("Implementations.Analytics"), INTERFACE(game::IAnalyticsSdk));
