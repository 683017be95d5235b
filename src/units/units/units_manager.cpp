/*
 * Indexes the configured definitions by id and answers id lookups from that map, while the queries
 * by kind walk the configuration itself. Construct must run first, since it sets up both. The map
 * holds raw pointers, so the definitions have to outlive it.
 */
#include "units/units/units_manager.h"

#include <stdexcept>

#include "framework/attributes/text_attributes.h"
#include "units/units/unit_attributes.h"
#include "units/units/unit_data.h"

namespace game {

void UnitsManager::Construct(UnitsConfig& unitsConfig) {
  _unitsConfig = &unitsConfig;
  for (const auto& data : unitsConfig.UnitsData()) {
    if (!data) continue;
    auto id = data->GetAttribute<StaticsTag, IdAttribute>();
    if (!id) continue;
    // An IdAttribute without a value counts as the empty id: one such definition enters the map
    // but GetUnitData does not hand it out, and a second one fails as a duplicate.
    const std::string key = id->Value().value_or("");
    if (!_unitsDatas.emplace(key, data.Get()).second)
      throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
  }
}

UnitData* UnitsManager::GetUnitData(const std::string& id) const {
  if (id.empty()) return nullptr;
  auto it = _unitsDatas.find(id);
  return it == _unitsDatas.end() ? nullptr : it->second;
}

template <typename TMarker>
std::vector<UnitData*> UnitsManager::DatasMarked() const {
  std::vector<UnitData*> found;
  // The list is read instead of the map to keep its order; marked definitions without an id are
  // found too.
  for (const auto& data : _unitsConfig->UnitsData())
    if (data && data->ContainAttribute<StaticsTag, TMarker>()) found.push_back(data.Get());
  return found;
}

std::vector<UnitData*> UnitsManager::GetEnemyDatas() const { return DatasMarked<EnemyTypeAttribute>(); }

std::vector<UnitData*> UnitsManager::GetPlayerDatas() const { return DatasMarked<PlayerTypeAttribute>(); }

}  // namespace game

DESCRIBE(game::UnitsManager, engine::Object, NAMESPACE("Implementations.Units"), INJECT(Construct, "unitsConfig"));
