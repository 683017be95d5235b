#pragma once
#include <memory>
#include <string>

#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "framework/attributes/attributable.h"

namespace game {

class FactoriesManager;
class Unit;
class UnitsFactory;

/// Spawns one unit where it stands when enabled and, if respawnable, a new one a while after that unit's death.
class UnitSpawnPoint : public engine::Component {
  DESCRIBED(UnitSpawnPoint);

 public:
  void Construct(FactoriesManager& factoriesManager);
  Unit* SpawnedUnit() const { return _spawnedUnit.Get(); }

 protected:
  void Enable() override;
  void Disable() override;
  /// Waits `time` seconds of game time, cancelled by disabling, then spawns again.
  virtual engine::Async<> RespawnEntities(float time);

 private:
  engine::Async<> Spawn();
  void HandleAttributeAdded(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);

  std::string _unitToSpawn;
  bool _isRespawnable = false;
  float _respawnTime = 0;  // seconds
  UnitsFactory* _unitsFactory = nullptr;
  engine::CancelSource _cancellationSource;
  engine::Ref<Unit> _spawnedUnit;
};

}  // namespace game
