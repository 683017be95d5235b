#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/describe.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"

namespace game {

class DatabaseManager;
class LevelData;
class LevelsConfig;

/// The current level of every sequence, in configuration order. In save files an object whose first member is
/// "$type", followed by one member per sequence id with its level.
struct SequenceLevels {
  std::vector<std::pair<std::string, int>> entries;

  int* Find(const std::string& sequenceId);
  const int* Find(const std::string& sequenceId) const;
};

/// Owns the current level of every level sequence and the selected sequence, and keeps both in the save database.
/// Levels start at 1, rise by one per won match and have no upper bound; a sequence's records are reused cyclically.
class LevelsManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(LevelsManager);

 public:
  void Construct(LevelsConfig& levelsConfig, DatabaseManager& databaseManager);
  /// Sets every configured sequence to level 1, takes the saved levels and the saved selection over, and writes the
  /// merged state back.
  void Initialize() override;

  /// The current level of the selected sequence.
  int CurrentLevel() const { return LevelOf(_selectedSequenceId); }
  const std::string& SelectedSequenceId() const { return _selectedSequenceId; }
  /// The current level of a configured sequence; throws std::out_of_range for any other id.
  int LevelOf(const std::string& sequenceId) const;

  LevelData* GetCurrentLevelData() const { return GetCurrentLevelData(_selectedSequenceId); }
  LevelData* GetCurrentLevelData(const std::string& sequenceId) const;
  LevelData* GetLevelData(const std::string& sequenceId, int level) const;
  int GetLevelsAmount(const std::string& sequenceId) const;

  /// Raises the level by exactly 1 and queues the save.
  void IncreaseLevel() { IncreaseLevel(_selectedSequenceId); }
  void IncreaseLevel(const std::string& sequenceId);
  /// Lowers the level by 1 and queues the save; at level 1 nothing happens.
  void DecreaseLevel() { DecreaseLevel(_selectedSequenceId); }
  void DecreaseLevel(const std::string& sequenceId);
  /// Selects another configured sequence and queues the save; anything else is ignored.
  void SelectSequence(const std::string& sequenceId);
  /// Sets the level without saving (the next increase or decrease writes it) and returns its record.
  LevelData* SelectLevel(int level) { return SelectLevel(_selectedSequenceId, level); }
  LevelData* SelectLevel(const std::string& sequenceId, int level);

 private:
  int& Level(const std::string& sequenceId);
  void SaveLevels();
  void SaveSequence();

  LevelsConfig* _levelsConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  SequenceLevels _currentLevels;
  std::string _selectedSequenceId;
};

}  // namespace game

template <>
struct engine::Codec<game::SequenceLevels> {
  static void Read(const Json& j, game::SequenceLevels& levels, ReadContext& ctx);
  static Json Write(const game::SequenceLevels& levels, WriteContext& ctx);
  static std::string Name() { return "Dictionary<String, Int32>"; }
};
