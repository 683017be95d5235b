#pragma once
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"

namespace game {

class DatabaseManager;
class LevelsManager;
class SmurfConfig;

/// Decides, once for every enemy, whether it is a stronger opponent. Keeps the guaranteed levels already served and
/// the count of ordinary matches since the last one, both written at once after every decision.
class SmurfManager final : public engine::Object, public engine::IPostInitializable {
  DESCRIBED(SmurfManager);

 public:
  void Construct(SmurfConfig& smurfConfig, LevelsManager& levelsManager, DatabaseManager& databaseManager);
  /// Loads the saved state; missing keys give an empty list and a count of 0.
  void PostInitialize() override;

  /// True when this match's enemy is a stronger one; updates and saves the state.
  bool ShouldSpawnSmurf();
  void ResetGamesSinceLastSmurf();
  void IncreaseGamesSinceLastSmurf();

  int GamesSinceLastSmurf() const { return _gamesSinceLastSmurf; }
  const std::vector<int>& AlreadySmurfLevels() const { return _alreadySmurfLevels; }

 private:
  void SaveGamesSinceLastSmurf();

  SmurfConfig* _config = nullptr;
  LevelsManager* _levelsManager = nullptr;
  int _gamesSinceLastSmurf = 0;
  std::vector<int> _alreadySmurfLevels;  // in the order they happened
  DatabaseManager* _databaseManager = nullptr;
};

}  // namespace game
