/*
 * Turns a unit id or a definition into a placed unit. The id overload only looks the definition
 * up; the other uses the definition's IdAttribute as the key to a contract, gets the unit from the
 * assets manager, and then sets its id, place and attributes in that order.
 */
#include "units/units/units_factory.h"

#include <stdexcept>

#include "framework/assets/assets_manager.h"
#include "framework/attributes/dictionary_converter.h"
#include "framework/attributes/text_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit_attributes.h"
#include "units/units/unit_data.h"
#include "units/units/units_manager.h"

template <>
struct engine::Codec<game::UnitContracts> : game::DictionaryConverter<game::UnitContracts> {};

namespace game {

const UnitContracts::ValueType* UnitContracts::Find(const UnitKey& key) const {
  // Searches in content order. Emplace does not check for duplicates, so of two entries with the
  // same key the first wins.
  for (const auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
}

void UnitsFactory::Construct(UnitsManager& unitsManager, AssetsManager& assetsManager) {
  _unitsManager = &unitsManager;
  _assetsManager = &assetsManager;
}

engine::Async<Unit*> UnitsFactory::SpawnUnit(std::string unitId, glm::vec3 position, glm::quat rotation,
                                             engine::Ref<engine::Transform> parent) {
  co_return co_await SpawnUnit(_unitsManager->GetUnitData(unitId), position, rotation, parent);
}

engine::Async<Unit*> UnitsFactory::SpawnUnit(UnitData* unitData, glm::vec3 position, glm::quat rotation,
                                             engine::Ref<engine::Transform> parent) {
  // An unknown or empty id ends here as well, because GetUnitData answers null and the id overload
  // passes that on.
  if (!unitData) throw std::invalid_argument("no unit data to spawn a unit from");
  auto idAttribute = unitData->GetAttribute<StaticsTag, IdAttribute>();
  const UnitKey key(idAttribute ? idAttribute->Value().value_or("") : "");
  const auto* contract = _unitContracts.Find(key);
  if (!contract || !*contract) co_return nullptr;

  _assetsManager->EnqueueContract(*contract);
  Unit* unit = co_await _assetsManager->GetAsset<Unit>(*contract, parent);
  if (!unit) co_return nullptr;
  // Set before the definition is applied, so a UnitAttribute in the definition's own ParametersTag
  // would have the last word.
  if (auto unitAttribute = unit->GetAttribute<ParametersTag, UnitAttribute>()) unitAttribute->SetValue(key.Value);
  engine::Transform& transform = unit->GetTransform();
  transform.SetPosition(position);
  transform.SetRotation(rotation);
  unit->ApplyDataAttributes(*unitData);
  // Kept in a Ref across the wait, so the caller gets what the Ref refers to after the frame and
  // not a pointer read before it.
  const engine::Ref<Unit> spawned(unit);
  co_await engine::NextFrame();
  co_return spawned.Get();
}

void UnitsFactory::ReleaseUnit(Unit* unit) {
  if (unit) unit->Release();
}

}  // namespace game

DESCRIBE(game::UnitsFactory, game::AbstractFactoryConfig, NAMESPACE("Implementations.Units"),
         EDITOR_FIELD(_unitContracts), INJECT(Construct));
