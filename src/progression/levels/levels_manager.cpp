/*
 * Keeps one level per configured sequence and the id of the selected sequence, saving each of the
 * two under its own key. Initialize must follow Construct and come before a level is read or
 * changed, because those calls look ids up in the list it fills. Increases, decreases and
 * selections change memory first and then save, while SelectLevel changes memory only. The codec
 * at the end turns the list into a JSON object and back.
 */
#include "progression/levels/levels_manager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "framework/database/save_key.h"
#include "progression/levels/levels_config.h"

namespace game {

int* SequenceLevels::Find(const std::string& sequenceId) {
  for (auto& [id, level] : entries)
    if (id == sequenceId) return &level;
  return nullptr;
}

const int* SequenceLevels::Find(const std::string& sequenceId) const {
  // The cast only shares the search: the other overload modifies nothing itself, and the result
  // leaves as a const pointer again.
  return const_cast<SequenceLevels*>(this)->Find(sequenceId);
}

void LevelsManager::Construct(LevelsConfig& levelsConfig, DatabaseManager& databaseManager) {
  _levelsConfig = &levelsConfig;
  _databaseManager = &databaseManager;
}

void LevelsManager::Initialize() {
  _currentLevels.entries.clear();
  // Starting from the configured ids gives a sequence that the save does not mention level 1.
  for (const std::string& id : _levelsConfig->SequencesIds()) _currentLevels.entries.emplace_back(id, 1);
  SequenceLevels saved;
  if (SaveKey::Load(*_databaseManager, _levelsConfig->LevelsDatabaseKey(), saved)) {
    // Sequences no longer configured are dropped.
    for (const auto& [id, level] : saved.entries)
      if (int* current = _currentLevels.Find(id)) *current = std::max(level, 1);  // levels count from 1
  }

  _selectedSequenceId = _levelsConfig->DefaultSequenceId();
  std::string savedSequence;
  // A saved sequence that is no longer configured would leave no current level; the default stands in for it.
  if (SaveKey::Load(*_databaseManager, _levelsConfig->SequenceDatabaseKey(), savedSequence) &&
      _currentLevels.Find(savedSequence))
    _selectedSequenceId = savedSequence;

  // Stores the merged state, so a saved level of 0 for a configured sequence is written back as 1.
  SaveLevels();
  SaveSequence();
}

int LevelsManager::LevelOf(const std::string& sequenceId) const {
  const int* level = _currentLevels.Find(sequenceId);
  if (!level) throw std::out_of_range("Level sequence " + sequenceId + " is not configured");
  return *level;
}

// Returns a reference into the entries, so callers change the level in place; it is valid only
// until the list is rebuilt.
int& LevelsManager::Level(const std::string& sequenceId) {
  int* level = _currentLevels.Find(sequenceId);
  if (!level) throw std::out_of_range("Level sequence " + sequenceId + " is not configured");
  return *level;
}

LevelData* LevelsManager::GetCurrentLevelData(const std::string& sequenceId) const {
  return GetLevelData(sequenceId, LevelOf(sequenceId));
}

LevelData* LevelsManager::GetLevelData(const std::string& sequenceId, int level) const {
  return _levelsConfig->GetLevelData(sequenceId, level);
}

int LevelsManager::GetLevelsAmount(const std::string& sequenceId) const {
  return _levelsConfig->GetLevelsAmount(sequenceId);
}

void LevelsManager::IncreaseLevel(const std::string& sequenceId) {
  int& level = Level(sequenceId);
  // Adding 1 to the largest int is undefined behaviour, so the level stays there and nothing is
  // saved.
  if (level == std::numeric_limits<int>::max()) return;
  ++level;
  SaveLevels();
}

void LevelsManager::DecreaseLevel(const std::string& sequenceId) {
  int& level = Level(sequenceId);
  if (level <= 1) return;
  --level;
  SaveLevels();
}

void LevelsManager::SelectSequence(const std::string& sequenceId) {
  // Selecting the current sequence again causes no write, and storing an unknown id would make
  // CurrentLevel throw.
  if (sequenceId == _selectedSequenceId || !_currentLevels.Find(sequenceId)) return;
  _selectedSequenceId = sequenceId;
  SaveSequence();
}

LevelData* LevelsManager::SelectLevel(const std::string& sequenceId, int level) {
  // A request for level 0 or -5 is stored as 1; an id that is not configured throws and changes
  // nothing.
  Level(sequenceId) = std::max(level, 1);
  return GetCurrentLevelData(sequenceId);
}

void LevelsManager::SaveLevels() {
  SaveKey::Save(*_databaseManager, _levelsConfig->LevelsDatabaseKey(), _currentLevels);
}

void LevelsManager::SaveSequence() {
  SaveKey::Save(*_databaseManager, _levelsConfig->SequenceDatabaseKey(), _selectedSequenceId);
}

}  // namespace game

void engine::Codec<game::SequenceLevels>::Read(const Json& j, game::SequenceLevels& levels, ReadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected an object of sequence ids and levels");
  levels.entries.clear();
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "$type") continue;  // the map's class is known; the name is not resolved
    ReadContext::Step step(ctx, it.key());
    int level = 0;
    ReadValue(it.value(), level, ctx);
    levels.entries.emplace_back(it.key(), level);
  }
}

engine::Json engine::Codec<game::SequenceLevels>::Write(const game::SequenceLevels& levels, WriteContext& ctx) {
  Json object = Json::object();
  // Read skips this member, so the levels load alike with or without it.
  if (ctx.mode == WriteContext::Mode::Save && ctx.typeNames == WriteContext::TypeNames::All)
    object["$type"] = SaveTypeName(Name());
  for (const auto& [id, level] : levels.entries) object[id] = level;
  return object;
}

DESCRIBE(game::LevelsManager, engine::Object, NAMESPACE("Implementations.Progression"),
         INJECT(Construct, "levelsConfig"));
