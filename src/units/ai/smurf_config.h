#pragma once
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/describe.h"

namespace game {

/// When the duel enemy is a stronger opponent: on the first play of certain levels, and past the last of them at
/// random, with a minimum and a maximum number of ordinary matches in between.
class SmurfConfig final : public engine::Asset {
  DESCRIBED(SmurfConfig);

 public:
  /// Levels whose first play brings one; the random rule starts past the largest, or at once when there are none.
  const std::vector<int>& GuaranteedSmurfLevels() const { return _guaranteedSmurfLevels; }
  /// The count of ordinary matches must exceed this before a random one can come.
  int MinGamesBetweenSmurfs() const { return _minGamesBetweenSmurfs; }
  /// At this count one comes for sure.
  int MaxGamesWithoutSmurf() const { return _maxGamesWithoutSmurf; }
  /// Probability of a random one once the count exceeds the minimum.
  float SmurfChance() const { return _smurfChance; }

 private:
  std::vector<int> _guaranteedSmurfLevels{5, 9};
  int _minGamesBetweenSmurfs = 3;
  int _maxGamesWithoutSmurf = 6;
  float _smurfChance = 0.3f;
};

}  // namespace game
