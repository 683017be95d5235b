#pragma once
#include <memory>

#include "engine/core/object.h"
#include "match/flow/gameplay_behaviour.h"
#include "match/projectiles/projectiles_factory.h"

namespace game {

class AnalyticsManager;
class Device;
class EventsManager;
class FactoriesManager;
class ItemsManager;
class LevelsManager;
class Unit;
class WeaponsManager;

/// Sets a duel up: ties the fighters' deaths to the match outcome, reports the level start, arms both fighters with
/// the match weapon (the enemy first) and warms the projectile pool of both weapons.
class StartGameplayBehaviour final : public IGameplayBehaviour {
  DESCRIBED(StartGameplayBehaviour);

 public:
  void Construct(EventsManager& eventsManager, WeaponsManager& weaponsManager, AnalyticsManager& analyticsManager,
                 LevelsManager& levelsManager, FactoriesManager& factoriesManager, ItemsManager& itemsManager);

  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override;

  engine::Async<> SetWeapons();

  Unit* Player() const { return _player.Get(); }
  Unit* Enemy() const { return _enemy.Get(); }

 private:
  void OnEnemyDeadHandler(Unit*);
  void OnPlayerDeadHandler(Unit*);
  ProjectilesFactory::Contract ProjectileContract(Device& device) const;

  engine::Ref<Unit> _player;
  engine::Ref<Unit> _enemy;
  bool _isTutor = false;
  EventsManager* _eventsManager = nullptr;
  WeaponsManager* _weaponsManager = nullptr;
  AnalyticsManager* _analyticsManager = nullptr;
  LevelsManager* _levelsManager = nullptr;
  ProjectilesFactory* _projectilesFactory = nullptr;
  ItemsManager* _itemsManager = nullptr;
};

}  // namespace game
