#pragma once
#include <string>

#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace game {

class IAnalyticsSdk;

/// Reports the start and the end of every level played, to the log and to the analytics sink. Holds no state.
class AnalyticsManager final : public engine::Object {
  DESCRIBED(AnalyticsManager);

 public:
  void Construct(IAnalyticsSdk& sdk);

  /// `levelName` as the callers build it, "Level {0}" with the level number.
  void StartLevel(const std::string& levelName);
  /// `result` is true for a won level.
  void FinishLevel(const std::string& levelName, bool result);

 private:
  IAnalyticsSdk* _sdk = nullptr;
};

}  // namespace game
