/*
 * Decides whether a match gets a stronger enemy and remembers the outcome across sessions.
 * PostInitialize must load the state before the first decision. Each decision either resets or
 * raises the count of ordinary matches and saves it, so asking twice for one match counts twice.
 */
#include "units/ai/smurf_manager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "framework/composition/constants.h"
#include "framework/database/save_key.h"
#include "progression/levels/levels_manager.h"
#include "units/ai/smurf_config.h"

namespace game {

void SmurfManager::Construct(SmurfConfig& smurfConfig, LevelsManager& levelsManager, DatabaseManager& databaseManager) {
  _config = &smurfConfig;
  _levelsManager = &levelsManager;
  _databaseManager = &databaseManager;
}

void SmurfManager::PostInitialize() {
  std::vector<int> levels;
  _alreadySmurfLevels =
      SaveKey::Load(*_databaseManager, Constants::AlreadySmurfLevels, levels) ? std::move(levels) : std::vector<int>{};
  // The count is read with bounds of 0 and kMostCount; when no value comes back it starts at 0.
  _gamesSinceLastSmurf = static_cast<int>(
      SaveKey::LoadInteger(*_databaseManager, Constants::GamesSinceLastSmurf, 0, SaveKey::kMostCount).value_or(0));
}

bool SmurfManager::ShouldSpawnSmurf() {
  const int level = _levelsManager->CurrentLevel();
  const auto& guaranteed = _config->GuaranteedSmurfLevels();
  const auto contains = [](const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
  };
  // A guaranteed level serves once: it is recorded and saved here, so replaying it falls through
  // to the rules below.
  if (contains(guaranteed, level) && !contains(_alreadySmurfLevels, level)) {
    _alreadySmurfLevels.push_back(level);
    _databaseManager->ProvideImmediatly(Constants::AlreadySmurfLevels,
                                        SaveKey::ToJson(_alreadySmurfLevels, Constants::JsonSettings));
    ResetGamesSinceLastSmurf();
    return true;
  }
  // Without guaranteed levels the random rule holds from the first level on.
  const bool pastGuaranteed = guaranteed.empty() || level > *std::max_element(guaranteed.begin(), guaranteed.end());
  // The empty test comes first because max_element of an empty list must not be dereferenced. With
  // levels 5 and 9 the random rule starts at level 10.
  if (pastGuaranteed && _gamesSinceLastSmurf > _config->MinGamesBetweenSmurfs()) {
    // With the defaults 3, 6 and 0.3, counts 0 to 3 give an ordinary match, 4 and 5 draw at 0.3,
    // and 6 is certain. The maximum is only looked at once the minimum is exceeded.
    if (_gamesSinceLastSmurf >= _config->MaxGamesWithoutSmurf() || engine::Random::Value() <= _config->SmurfChance()) {
      ResetGamesSinceLastSmurf();
      return true;
    }
  }
  IncreaseGamesSinceLastSmurf();
  return false;
}

void SmurfManager::ResetGamesSinceLastSmurf() {
  _gamesSinceLastSmurf = 0;
  SaveGamesSinceLastSmurf();
}

void SmurfManager::IncreaseGamesSinceLastSmurf() {
  ++_gamesSinceLastSmurf;
  SaveGamesSinceLastSmurf();
}

void SmurfManager::SaveGamesSinceLastSmurf() {
  _databaseManager->ProvideImmediatly(Constants::GamesSinceLastSmurf, std::to_string(_gamesSinceLastSmurf));
}

}  // namespace game

DESCRIBE(game::SmurfManager, engine::Object, NAMESPACE("Implementations.AI"), INJECT(Construct, "smurfConfig"));
