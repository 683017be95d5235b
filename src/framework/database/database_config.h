#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "framework/composition/scriptable_node_object.h"

namespace game {

/// Turns the text read from a save file into the text handed to its owner.
class DatabaseConverter : public virtual engine::Described {
  DESCRIBED(DatabaseConverter);

 public:
  virtual std::string Convert(const std::string& value) = 0;
};

/// Settings of the save database.
class DatabaseConfig final : public ScriptableNodeObject {
  DESCRIBED(DatabaseConfig);

 public:
  /// Seconds of scaled game time that a queued write waits.
  double ProvidingDelay() const { return _providingDelay; }
  const std::string& VersionKey() const { return _versionKey; }
  const std::vector<std::shared_ptr<DatabaseConverter>>& DatabaseConverters() const { return _databaseConverters; }

 private:
  double _providingDelay = 1.0;                                         // seconds, scaled time
  std::string _versionKey;                                              // kept for content; the game records no version
  std::vector<std::shared_ptr<DatabaseConverter>> _databaseConverters;  // applied in order to text read from files
};

}  // namespace game
