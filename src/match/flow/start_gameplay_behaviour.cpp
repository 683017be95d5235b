/*
 * Starts a duel and turns a fighter's death into the match outcome. Execute subscribes to both
 * deaths, reports the level start outside the tutorial and then waits for SetWeapons. That method
 * writes a weapon into each fighter's slot, waits until both hold a device and uses those devices
 * to find which projectiles to preload. The death handlers pass the result on as events, and
 * Release takes the subscriptions off again.
 */
#include "match/flow/start_gameplay_behaviour.h"

#include <string>
#include <vector>

#include "economy/equipment/equipment_attributes.h"
#include "economy/items/item_attributes.h"
#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "framework/attributes/tag.h"
#include "framework/events/events_manager.h"
#include "framework/events/game_events.h"
#include "framework/factories/factories_manager.h"
#include "match/analytics/analytics_manager.h"
#include "match/devices/device.h"
#include "match/weapons/weapon_data.h"
#include "progression/levels/levels_manager.h"
#include "progression/levels/weapons_manager.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/projectile_contract_attribute.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game {

namespace {
/// Projectiles per side left ready before the first shot: a burst of the weapon.
int WarmUpCount(WeaponId weapon) {
  switch (weapon) {
    case WeaponId::Pistol:
      return 3;
    case WeaponId::Minigun:
      return 10;
    case WeaponId::Shotgun:
      return 16;
  }
  // A weapon without a case gets 0, which makes SetWeapons skip the preload.
  return 0;
}

// Gives null both when the unit has no device attribute and when the attribute is still empty, so
// SetWeapons can poll it.
Device* HeldDevice(Unit& unit) {
  auto attribute = unit.GetAttribute<VariablesTag, DeviceAttribute>();
  return attribute ? attribute->Value().Get() : nullptr;
}
}  // namespace

// Keeps plain pointers, so the managers must outlive this object. The projectile factory is looked
// up once here, and SetWeapons tests it before use.
void StartGameplayBehaviour::Construct(EventsManager& eventsManager, WeaponsManager& weaponsManager,
                                       AnalyticsManager& analyticsManager, LevelsManager& levelsManager,
                                       FactoriesManager& factoriesManager, ItemsManager& itemsManager) {
  _eventsManager = &eventsManager;
  _weaponsManager = &weaponsManager;
  _analyticsManager = &analyticsManager;
  _levelsManager = &levelsManager;
  _projectilesFactory = factoriesManager.GetFactory<ProjectilesFactory>();
  _itemsManager = &itemsManager;
}

engine::Async<bool> StartGameplayBehaviour::Execute(engine::CancelSource*) {
  // Both subscriptions come before the first wait, so a death while the weapons are still being
  // equipped also fires its event.
  _player->OnDead.Subscribe(this, &StartGameplayBehaviour::OnPlayerDeadHandler);
  _enemy->OnDead.Subscribe(this, &StartGameplayBehaviour::OnEnemyDeadHandler);
  if (!_isTutor) _analyticsManager->StartLevel("Level " + std::to_string(_levelsManager->CurrentLevel()));
  co_await SetWeapons();
  co_return true;
}

// Must name the same handlers as Execute. A fighter whose reference yields null is skipped.
void StartGameplayBehaviour::Release() {
  if (Unit* player = _player.Get()) player->OnDead.Unsubscribe(this, &StartGameplayBehaviour::OnPlayerDeadHandler);
  if (Unit* enemy = _enemy.Get()) enemy->OnDead.Unsubscribe(this, &StartGameplayBehaviour::OnEnemyDeadHandler);
}

// Follows the chain from device to item id, to item data, to contract. A missing link gives null,
// which SetWeapons takes as nothing to preload for that side.
ProjectilesFactory::Contract StartGameplayBehaviour::ProjectileContract(Device& device) const {
  auto item = device.GetAttribute<ParametersTag, ItemAttribute>();
  ItemData* data = item ? _itemsManager->GetItemData(item->Value()) : nullptr;
  auto contract = data ? data->GetAttribute<StaticsTag, ProjectileContractAttribute>() : nullptr;
  return contract ? contract->Value() : nullptr;
}

engine::Async<> StartGameplayBehaviour::SetWeapons() {
  // A weapon must be selected by now, since the pointer is dereferenced at once.
  const WeaponData& weapon = *_weaponsManager->SelectedWeaponData();
  for (auto [unit, item] :
       {std::pair{_enemy.Get(), weapon.EnemyWeaponId()}, {_player.Get(), weapon.PlayerWeaponId()}}) {
    // Setting the slot only names the weapon. The device shows up later in the fighter's device
    // attribute, which the wait below polls.
    if (auto slot = unit->GetAttribute<EquipmentsTag, MainWeaponAttribute>())
      slot->SetValue(item);
    else
      engine::Log::Error("[StartGameplayBehaviour] {} has no main weapon slot; the match waits for its device",
                         unit->Name());
  }
  // Both devices are needed, because the contract lookups below dereference them without a test.
  co_await engine::WaitUntil([this] { return HeldDevice(*_enemy) && HeldDevice(*_player); });

  const auto enemyContract = ProjectileContract(*HeldDevice(*_enemy));
  const auto playerContract = ProjectileContract(*HeldDevice(*_player));
  const int count = WarmUpCount(weapon.WeaponId());
  std::vector<engine::Async<>> warmUps;
  if (count > 0 && _projectilesFactory) {
    // The count applies to each contract: a shotgun match asks for 16 and 16, 32 in all.
    if (enemyContract) warmUps.push_back(_projectilesFactory->PreloadProjectiles(enemyContract, count));
    if (playerContract) warmUps.push_back(_projectilesFactory->PreloadProjectiles(playerContract, count));
  }
  // Execute finishes only after the preloads, so the step after it starts with the pool filled.
  co_await engine::WhenAll(std::move(warmUps));
}

void StartGameplayBehaviour::OnEnemyDeadHandler(Unit*) { _eventsManager->Fire(GameWonEvent{}); }
void StartGameplayBehaviour::OnPlayerDeadHandler(Unit*) { _eventsManager->Fire(GameLostEvent{}); }

}  // namespace game

DESCRIBE(game::StartGameplayBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_player), EDITOR_FIELD(_enemy),
         EDITOR_FIELD(_isTutor), NAMESPACE("Gameplay"), INJECT(Construct));
