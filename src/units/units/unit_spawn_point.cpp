/*
 * Runs a spawn cycle: enabling spawns a unit, its DeathAttribute ends the watch on it, and a
 * respawnable point then waits and spawns again, which starts the watch on the new unit. Construct
 * must come before Enable, because Spawn uses the factory at once.
 */
#include "units/units/unit_spawn_point.h"

#include "engine/scene/scene_object.h"
#include "framework/factories/factories_manager.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/units_factory.h"

namespace game {

void UnitSpawnPoint::Construct(FactoriesManager& factoriesManager) {
  _unitsFactory = factoriesManager.GetFactory<UnitsFactory>();
}

void UnitSpawnPoint::Enable() {
  // A fresh source, so that the cancellation by an earlier Disable does not carry over to the
  // respawn delays of this enabling.
  _cancellationSource = engine::CancelSource();
  Spawn();
}

void UnitSpawnPoint::Disable() { _cancellationSource.Cancel(); }

engine::Async<> UnitSpawnPoint::Spawn() {
  engine::Transform& transform = GetTransform();
  Unit* unit = co_await _unitsFactory->SpawnUnit(_unitToSpawn, transform.Position(), transform.Rotation(), nullptr);
  if (!unit) co_return;
  _spawnedUnit = unit;
  unit->OnAttributeAdded().Subscribe(this, &UnitSpawnPoint::HandleAttributeAdded);
}

void UnitSpawnPoint::HandleAttributeAdded(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (!dynamic_cast<EffectsTag*>(tag.get()) || !dynamic_cast<DeathAttribute*>(attribute.get())) return;
  if (Unit* unit = _spawnedUnit.Get())
    unit->OnAttributeAdded().Unsubscribe(this, &UnitSpawnPoint::HandleAttributeAdded);
  // The dead unit is let go before the wait: with the handler gone too, a second death effect on
  // it starts no second respawn.
  _spawnedUnit.Reset();
  if (_isRespawnable) RespawnEntities(_respawnTime);
}

engine::Async<> UnitSpawnPoint::RespawnEntities(float time) {
  co_await engine::Delay(time, _cancellationSource.Token());
  co_await Spawn();
}

}  // namespace game

DESCRIBE(game::UnitSpawnPoint, engine::Component, NAMESPACE("Implementations.Units"), EDITOR_FIELD(_unitToSpawn),
         EDITOR_FIELD(_isRespawnable), EDITOR_FIELD(_respawnTime), INJECT(Construct));
