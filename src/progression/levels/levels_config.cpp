/*
 * Looks level sequences up by id in the configured map, answering an id that is not configured
 * with an empty result instead of an error.
 */
#include "progression/levels/levels_config.h"

#include "progression/levels/level_data.h"

namespace game {

std::vector<std::string> LevelsConfig::SequencesIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, levels] : _sequences) ids.push_back(id);
  return ids;
}

int LevelsConfig::GetLevelsAmount(const std::string& sequenceId) const {
  const auto* levels = _sequences.Find(sequenceId);
  return levels ? static_cast<int>(levels->size()) : 0;
}

LevelData* LevelsConfig::GetLevelData(const std::string& sequenceId, int level) const {
  const auto* levels = _sequences.Find(sequenceId);
  // An empty list must leave here, because the remainder below would divide by zero.
  if (!levels || levels->empty()) return nullptr;
  // With 3 records, level 3 gives index 2, level 4 wraps to 0 and level 0 gives -1.
  const int index = (level - 1) % static_cast<int>(levels->size());
  // Levels below 1 are no valid input; the signed remainder would index before the list.
  if (index < 0) return nullptr;
  return (*levels)[static_cast<size_t>(index)].Get();
}

}  // namespace game

DESCRIBE(game::LevelsConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Progression"),
         EDITOR_FIELD(_levelsDatabaseKey), EDITOR_FIELD(_sequenceDatabaseKey), EDITOR_FIELD(_defaultSequenceId),
         EDITOR_FIELD(_sequences));
