/*
 * Gives a unit the devices of its active skills and lets a throwable device launch a projectile
 * when it is used. ActiveSkillsHandler spawns devices asynchronously and keeps them by skill id;
 * since the skill list can change or the handler be disabled during a spawn, each finished device
 * is checked against the generation number, the list and the map before it is kept.
 * ThrowableSkillUseHandler works on the device itself: a use effect starts Throw, which finds the
 * projectile contract, picks a target, waits for the projectile and then removes the effect.
 */
#include "match/devices/skill_handlers.h"

#include <algorithm>

#include "economy/items/item_attributes.h"
#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "engine/scene/scene_object.h"
#include "framework/factories/factories_manager.h"
#include "match/devices/devices_factory.h"
#include "match/projectiles/projectiles_factory.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_interfaces.h"
#include "units/combat/combat_targets_provider.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/projectile_contract_attribute.h"
#include "units/gameplay/transform_attributes.h"
#include "units/gameplay/value_attributes.h"

namespace game {

void ActiveSkillsHandler::Construct(FactoriesManager& factoriesManager) {
  _devicesFactory = factoriesManager.GetFactory<DevicesFactory>();
}

// Also null for a listed skill whose spawn is still running or gave nothing.
Device* ActiveSkillsHandler::SkillDevice(const std::string& id) const {
  auto it = _activeSkillDevices.find(id);
  return it == _activeSkillDevices.end() ? nullptr : it->second.Get();
}

void ActiveSkillsHandler::Enable() {
  AttributeHandler::Enable();
  _activeSkillsAttribute = Target().GetAttribute<VariablesTag, ActiveSkillsAttribute>();
  if (!_activeSkillsAttribute) return;
  // Both hooks are in place before the first spawn, so a skill added or removed while the initial
  // list is worked through is not missed.
  _activeSkillsAttribute->OnValueAdded.Subscribe(this, &ActiveSkillsHandler::HandleSkillAdding);
  _activeSkillsAttribute->OnValueRemoved.Subscribe(this, &ActiveSkillsHandler::HandleSkillRemoving);
  // A copy: the list may change while the devices are spawned one after another.
  InitializeSkillDevices(_activeSkillsAttribute->Value(), _generation);
}

void ActiveSkillsHandler::Disable() {
  AttributeHandler::Disable();
  // Makes every spawn begun so far stale: one started under generation 3 finds 4 when it resumes
  // and gives its device back, even if the handler has been enabled again meanwhile.
  ++_generation;
  if (_activeSkillsAttribute) {
    _activeSkillsAttribute->OnValueAdded.Unsubscribe(this, &ActiveSkillsHandler::HandleSkillAdding);
    _activeSkillsAttribute->OnValueRemoved.Unsubscribe(this, &ActiveSkillsHandler::HandleSkillRemoving);
  }
  // The map is emptied before the devices are released, so code run by their deactivation finds
  // none of them through SkillDevice.
  auto devices = std::move(_activeSkillDevices);
  _activeSkillDevices.clear();
  for (auto& [id, device] : devices)
    if (Device* d = device.Get()) ReleaseDevice(*d);
}

engine::Async<> ActiveSkillsHandler::InitializeSkillDevices(std::vector<std::string> ids, uint64_t generation) {
  for (const std::string& id : ids) {
    // If Disable comes while the third of five skills is being spawned, the last two are not
    // started; AddSkillDevice gives back the third.
    if (generation != _generation) co_return;
    co_await AddSkillDevice(id, generation);
  }
}

engine::Async<> ActiveSkillsHandler::AddSkillDevice(std::string id, uint64_t generation) {
  // The device arrives already activated, so an unwanted one has to go through ReleaseDevice,
  // which deactivates it, and not straight to the factory.
  Device* device = co_await InitializeSkillDevice(id);
  if (!device) co_return;
  const auto& listed = _activeSkillsAttribute->Value();
  // All three tests use the state after the wait. If an id is removed and added again during its
  // first spawn, two spawns are under way: the first to finish is kept, and the second finds the
  // map entry and is released.
  const bool wanted = generation == _generation && std::find(listed.begin(), listed.end(), id) != listed.end() &&
                      !_activeSkillDevices.contains(id);
  if (wanted)
    _activeSkillDevices[id] = device;
  else
    ReleaseDevice(*device);  // removed, disabled or served already while it was being made
}

engine::Async<Device*> ActiveSkillsHandler::InitializeSkillDevice(std::string id) {
  Device* device = co_await _devicesFactory->SpawnDevice(id, _skillsContainer);
  // The handler's target becomes the device's owner, which ThrowableSkillUseHandler later reads
  // through Owner().
  if (device) device->Activate(&Target());
  co_return device;
}

// The task is not awaited, so several additions can be in progress at once; each coroutine holds
// its own copy of the id.
void ActiveSkillsHandler::HandleSkillAdding(std::string id) { AddSkillDevice(std::move(id), _generation); }

void ActiveSkillsHandler::HandleSkillRemoving(std::string id) {
  // Release comes before erase because it finds the device through the map. For a spawn still
  // running both do nothing, and AddSkillDevice releases that device once it sees the id is no
  // longer listed.
  ReleaseSkillDevice(id);
  _activeSkillDevices.erase(id);
}

void ActiveSkillsHandler::ReleaseSkillDevice(const std::string& id) {
  auto it = _activeSkillDevices.find(id);
  if (it == _activeSkillDevices.end()) return;  // its spawn gave nothing or has not ended yet
  if (Device* device = it->second.Get()) ReleaseDevice(*device);
}

void ActiveSkillsHandler::ReleaseDevice(Device& device) {
  // Deactivated before the factory takes it back, so no device returns to the pool while still in
  // use.
  device.Deactivate();
  _devicesFactory->ReleaseDevice(&device);
}

void ThrowableSkillUseHandler::Construct(FactoriesManager& factoriesManager, ItemsManager& itemsManager) {
  _projectilesFactory = factoriesManager.GetFactory<ProjectilesFactory>();
  _itemsManager = &itemsManager;
}

void ThrowableSkillUseHandler::Enable() {
  AttributeHandler::Enable();
  // The spawn point is looked up until one is found and then kept, while the attack distance is
  // fetched anew on each Enable.
  if (!_spawnPointAttribute) _spawnPointAttribute = Target().GetAttribute<ParametersTag, SpawnPointAttribute>();
  _attackDistanceAttribute = Target().GetAttribute<CharacteristicsTag, AttackDistanceAttribute>();
}

void ThrowableSkillUseHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  // Throw is not awaited, so the use effect can stay on the device after this handler has
  // returned.
  if (dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<UseEffectAttribute*>(attribute.get())) Throw();
}

// Falls back to the device's own position when there is no spawn point. The reference cast throws
// std::bad_cast if the target is not a Component.
glm::vec3 ThrowableSkillUseHandler::SpawnPosition() const {
  engine::Transform* point = _spawnPointAttribute ? _spawnPointAttribute->Value().Get() : nullptr;
  return point ? point->Position() : dynamic_cast<engine::Component&>(Target()).GetTransform().Position();
}

engine::Async<> ThrowableSkillUseHandler::Throw() {
  auto* device = dynamic_cast<Device*>(&Target());
  // Read anew for each throw, as the device can change hands. GetTargetPosition relies on it to
  // learn whom the owner is fighting.
  _ownerAttributable = device ? device->Owner() : nullptr;
  // The contract is found through the item id on the device and that item's static attributes.
  // Once found it is kept for later throws; a failed lookup is tried again next time.
  if (!_projectileContract) {
    auto item = Target().GetAttribute<ParametersTag, ItemAttribute>();
    ItemData* data = item ? _itemsManager->GetItemData(item->Value()) : nullptr;
    auto contract = data ? data->GetAttribute<StaticsTag, ProjectileContractAttribute>() : nullptr;
    _projectileContract = contract ? contract->Value() : nullptr;
  }
  if (ICombatTarget* target = GetTargetPosition(); target && _projectileContract) {
    engine::Transform* point = _spawnPointAttribute ? _spawnPointAttribute->Value().Get() : nullptr;
    const glm::quat rotation = point ? point->Rotation() : glm::quat(1, 0, 0, 0);
    // The target's position is read once, at the throw, so the projectile is given a fixed point
    // and not the target itself.
    _projectileInstance = co_await _projectilesFactory->SpawnProjectile(
        _projectileContract, &Target(), SpawnPosition(), target->Transform()->Position(), rotation, 1.0f);
  }
  // Also reached when there was no target or no contract, so a use that threw nothing ends as
  // well.
  Target().RemoveAttribute<EffectsTag, UseEffectAttribute>();
}

// Returns the target itself rather than a position, or null when none is in range.
ICombatTarget* ThrowableSkillUseHandler::GetTargetPosition() const {
  const glm::vec3 from = SpawnPosition();
  // Without an attack distance the search radius is 0.
  const float radius = _attackDistanceAttribute ? _attackDistanceAttribute->Value() : 0;
  // Once each: a target is reported once per collider, and one with two colliders is still alone.
  std::vector<ICombatTarget*> candidates =
      CombatTargetsProvider::ExcludeCombatTargets(CombatTargetsProvider::GetTargets(from, radius, _targetsMask), {});
  if (candidates.empty()) return nullptr;
  IAttributable* owner = _ownerAttributable.Get();
  auto current = owner ? owner->GetAttribute<VariablesTag, CombatTargetAttribute>() : nullptr;
  ICombatTarget* fought = current ? current->Value().Get() : nullptr;
  // Another target is preferred to the one the owner fights already, which stays the choice when it is alone.
  if (candidates.size() > 1 && fought)
    candidates.erase(std::remove(candidates.begin(), candidates.end(), fought), candidates.end());
  // The list cannot be empty here: its entries are distinct, so at most one of two or more was
  // erased. With A at distance 2 and B at 5, and A being fought, B is returned; with A alone, A
  // is.
  return CombatTargetsProvider::GetClosestTarget(candidates, from);
}

}  // namespace game

DESCRIBE(game::ActiveSkillsHandler, game::AttributeHandler, EDITOR_FIELD(_skillsContainer), INJECT(Construct),
         NAMESPACE("Implementations.Devices"));
// Only the target mask is set in the editor; the factory and the items manager come from
// Construct, which has to run before the first throw.
DESCRIBE(game::ThrowableSkillUseHandler, game::AttributeHandler, EDITOR_FIELD(_targetsMask), INJECT(Construct),
         NAMESPACE("Implementations.Devices"));
