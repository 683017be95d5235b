#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/async.h"
#include "engine/core/codec.h"
#include "framework/assets/contracts.h"
#include "framework/factories/factory.h"
#include "units/units/unit.h"

namespace game {

class AssetsManager;
class UnitData;
class UnitsManager;

/// A unit id used as a key of the factory's templates.
struct UnitKey {
  std::string Value;

  UnitKey() = default;
  explicit UnitKey(std::string value) : Value(std::move(value)) {}
  const std::string& ToString() const { return Value; }
  bool operator==(const UnitKey&) const = default;
};

/// The template of each unit kind, in content order.
struct UnitContracts {
  using KeyType = UnitKey;
  using ValueType = std::shared_ptr<CatalogInstantiateContract<Unit>>;

  bool ContainsKey(const UnitKey& key) const { return Find(key) != nullptr; }
  void Emplace(UnitKey key, ValueType value) { entries.emplace_back(std::move(key), std::move(value)); }
  const ValueType* Find(const UnitKey& key) const;
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  std::vector<std::pair<UnitKey, ValueType>> entries;
};

/// Spawns units from their templates and gives them their definition.
class UnitsFactory final : public AbstractFactoryConfig {
  DESCRIBED(UnitsFactory);

 public:
  void Construct(UnitsManager& unitsManager, AssetsManager& assetsManager);

  /// Fails for an id without a definition.
  engine::Async<Unit*> SpawnUnit(std::string unitId, glm::vec3 position, glm::quat rotation,
                                 engine::Ref<engine::Transform> parent);
  /// Fails without a definition; null when the definition's id has no template here. The unit is handed out one
  /// frame after it was placed and given its definition.
  engine::Async<Unit*> SpawnUnit(UnitData* unitData, glm::vec3 position, glm::quat rotation,
                                 engine::Ref<engine::Transform> parent);
  /// Hands a unit back to its pool; null is ignored.
  void ReleaseUnit(Unit* unit);

 private:
  UnitContracts _unitContracts;
  UnitsManager* _unitsManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
};

}  // namespace game

/// In content a list of {"Key": unit id, "Value": contract}.
template <>
struct engine::Codec<game::UnitKey> {
  static void Read(const Json& j, game::UnitKey& key, ReadContext& ctx) { Codec<std::string>::Read(j, key.Value, ctx); }
  static Json Write(const game::UnitKey& key, WriteContext&) { return key.Value; }
  static std::string Name() { return "UnitKey"; }
};
