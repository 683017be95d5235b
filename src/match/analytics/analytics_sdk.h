#pragma once
#include <string>

#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace game {

/// Where level reports go. Reports are fire and forget: nothing is read back.
class IAnalyticsSdk : public virtual engine::Described {
  DESCRIBED(IAnalyticsSdk);

 public:
  virtual void GameStarted(const std::string& levelName) = 0;
  /// `score` is a plain count; the game reports 0.
  virtual void GameFinished(bool levelComplete, int score, const std::string& levelName) = 0;
};

/// The reports kept on this machine: one log line each.
class LogAnalyticsSdk final : public engine::Object, public IAnalyticsSdk {
  DESCRIBED(LogAnalyticsSdk);

 public:
  void GameStarted(const std::string& levelName) override;
  void GameFinished(bool levelComplete, int score, const std::string& levelName) override;
};

}  // namespace game
