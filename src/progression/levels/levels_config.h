#pragma once
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "framework/composition/scriptable_node_object.h"
#include "progression/levels/config_map.h"

namespace game {

class LevelData;

/// The level sequences: each an ordered list of level records that is reused cyclically as levels rise.
class LevelsConfig final : public ScriptableNodeObject {
  DESCRIBED(LevelsConfig);

 public:
  /// Save key of the per-sequence current levels.
  const std::string& LevelsDatabaseKey() const { return _levelsDatabaseKey; }
  /// Save key of the selected sequence id.
  const std::string& SequenceDatabaseKey() const { return _sequenceDatabaseKey; }
  const std::string& DefaultSequenceId() const { return _defaultSequenceId; }

  /// The configured sequence ids, in configuration order.
  std::vector<std::string> SequencesIds() const;
  /// Number of records of the sequence; 0 when it is not configured.
  int GetLevelsAmount(const std::string& sequenceId) const;
  /// The record that `level` plays: index (level - 1) modulo the record count, the remainder of signed division.
  /// Null when the sequence is not configured or has no records.
  LevelData* GetLevelData(const std::string& sequenceId, int level) const;

 private:
  std::string _levelsDatabaseKey;
  std::string _sequenceDatabaseKey;
  std::string _defaultSequenceId;
  ConfigMap<std::string, std::vector<engine::Ref<LevelData>>> _sequences;
};

}  // namespace game
