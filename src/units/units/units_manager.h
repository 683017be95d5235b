#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace game {

class UnitData;
class UnitsConfig;

/// Looks the unit definitions up by id. Its map is built once, from the configuration, and never changes.
class UnitsManager final : public engine::Object {
  DESCRIBED(UnitsManager);

 public:
  /// Definitions without an id are left out; a duplicate id fails.
  void Construct(UnitsConfig& unitsConfig);

  /// The definition with that id; null for the empty id and for an unknown one.
  UnitData* GetUnitData(const std::string& id) const;
  /// The definitions marked as enemies (elite ones included), in configuration order.
  std::vector<UnitData*> GetEnemyDatas() const;
  /// The definitions marked as players, in configuration order.
  std::vector<UnitData*> GetPlayerDatas() const;

 private:
  template <typename TMarker>
  std::vector<UnitData*> DatasMarked() const;

  UnitsConfig* _unitsConfig = nullptr;
  std::unordered_map<std::string, UnitData*> _unitsDatas;
};

}  // namespace game
