/*
 * Plays out what a death or a projectile hit leaves behind. The death handlers listen for
 * attributes being added and act when IsDeath recognises one; each then starts a coroutine that
 * nobody awaits, so spawning goes on over later frames. Scene references can vanish during those
 * waits, so they are checked again afterwards. Effects come from the asset manager by a randomly
 * picked contract that is enqueued first and then awaited. The weapon drop goes through the loot
 * factory instead, and projectile impacts start from a collision event subscribed only while the
 * component is enabled.
 */
#include "presentation/effects/death_effect_handlers.h"

#include "economy/equipment/equipment_attributes.h"
#include "economy/items/item_data.h"
#include "economy/items/item_pickups.h"
#include "economy/items/items_manager.h"
#include "economy/items/loot_factory.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/assets_manager.h"
#include "framework/factories/factories_manager.h"
#include "match/devices/device.h"
#include "match/projectiles/projectile_collision_detector.h"
#include "ragdoll/ragdoll_types.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_interfaces.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"

DESCRIBE(game::DeathVFXHandler, game::AttributeHandler, NAMESPACE("Implementations.VFX"), EDITOR_FIELD(_spawnPoint),
         EDITOR_FIELD(_vfxContracts), INJECT(Construct));
DESCRIBE(game::DeathDecalVFXHandler, game::AttributeHandler, NAMESPACE("Implementations.VFX"),
         EDITOR_FIELD(_spawnPoint), EDITOR_FIELD(_decalContracts), EDITOR_FIELD(_body), EDITOR_FIELD(_groundLayers),
         INJECT(Construct));
DESCRIBE(game::DropWeaponHandler, game::AttributeHandler, NAMESPACE("Implementations.VFX"), EDITOR_FIELD(_transform),
         EDITOR_FIELD(_spawnPoint), EDITOR_FIELD(_force), EDITOR_FIELD(_torque), INJECT(Construct));
DESCRIBE(game::SurfaceVfx, engine::Described, NAMESPACE("Implementations.VFX"), FIELD(material), FIELD(contracts));
DESCRIBE(game::ProjectileImpactVFXHandler, engine::Component, NAMESPACE("Implementations.VFX"),
         EDITOR_FIELD(_collisionDetector), EDITOR_FIELD(_vfxContracts), INJECT(Construct));

namespace game {
namespace {

bool IsDeath(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
  // Both casts must succeed: a DeathAttribute added under another tag is no death, and a null tag
  // or attribute simply casts to null.
  return dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<DeathAttribute*>(attribute.get());
}

/// One of the contracts, each as likely; null for none.
VfxContractPtr PickOne(const std::vector<VfxContractPtr>& contracts) {
  // Leaving here keeps the range below valid, since an empty list would ask for 0 to -1. With
  // three contracts the range is 0 to 2.
  if (contracts.empty()) return nullptr;
  return contracts[static_cast<size_t>(
      engine::Engine::Current().random.Range(0, static_cast<int>(contracts.size()) - 1))];
}

/// An effect of one of the contracts from its pool; null for none, and handed straight back when the spawn point
/// (the body) went while it was made.
engine::Async<VFXInstance*> FetchEffect(AssetsManager* assetsManager, std::vector<VfxContractPtr> contracts,
                                        engine::Ref<engine::Transform> spawnPoint) {
  // The list is a parameter by value and the pick a shared pointer, so both live in the coroutine
  // and survive the wait even if the handler's own list goes.
  VfxContractPtr contract = PickOne(contracts);
  if (!contract || !assetsManager) co_return nullptr;
  assetsManager->EnqueueContract(contract);
  VFXInstance* instance = co_await assetsManager->GetAsset<VFXInstance>(contract);
  if (instance && !spawnPoint) {
    instance->Release();
    instance = nullptr;
  }
  co_return instance;
}

}  // namespace

void DeathVFXHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  // The spawn is started and not awaited, so the other listeners of the death are not held up.
  if (IsDeath(tag, attribute)) SpawnVFX();
}

engine::Async<> DeathVFXHandler::SpawnVFX() {
  VFXInstance* instance = co_await FetchEffect(_assetsManager, _vfxContracts, _spawnPoint);
  // FetchEffect gives no instance once the spawn point is gone, which is why it is dereferenced
  // here without another check.
  if (instance) instance->GetTransform().SetPositionAndRotation(_spawnPoint->Position(), _spawnPoint->Rotation());
}

void DeathDecalVFXHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (IsDeath(tag, attribute)) SpawnDamageEffect();
}

engine::Async<> DeathDecalVFXHandler::SpawnDamageEffect() {
  if (!_spawnPoint) co_return;
  // The place is settled before the effect is fetched, so no pooled instance is taken while the
  // body still falls. Without a body the spawn point's position is read now, and later movement
  // does not shift the decal.
  const glm::vec3 place = _body ? co_await RestingPlace() : _spawnPoint->Position();
  VFXInstance* instance = co_await FetchEffect(_assetsManager, _decalContracts, _spawnPoint);
  if (instance) instance->GetTransform().SetPosition(place);
}

engine::Async<glm::vec3> DeathDecalVFXHandler::RestingPlace() {
  constexpr float kPoll = 0.1f;          // seconds of scaled time between looks at the body
  constexpr float kStill = 0.02f;        // metres the body may move between two looks and count as still
  constexpr int kStillLooks = 3;         // looks in a row
  constexpr float kLongest = 4;          // seconds of scaled time after which the body counts as still anyway
  constexpr float kReach = 3;            // metres below the body that the ground is looked for
  constexpr float kAboveGround = 0.01f;  // metres, so the decal does not flicker with the ground
  glm::vec3 last = _body->Position();
  int still = 0;
  // Three still looks in a row end the wait, so it takes at least 0.3 s; a body that keeps moving
  // ends it after about forty looks. Each look is compared with the one before, so 0.02 m per 0.1
  // s means that anything slower than 0.2 m/s passes for still.
  for (float waited = 0; still < kStillLooks && waited < kLongest; waited += kPoll) {
    co_await engine::Delay(kPoll);
    // A body removed during the wait leaves its last seen position, and the ground is looked for
    // below that.
    if (!_body) break;
    const glm::vec3 now = _body->Position();
    // One larger move sets the count back to zero, so a short pause in the middle of a tumble does
    // not count as rest.
    still = glm::distance(now, last) <= kStill ? still + 1 : 0;
    last = now;
  }
  auto ground = engine::Engine::Current().physics().Raycast(last, glm::vec3(0, -1, 0), kReach, _groundLayers);
  if (ground) co_return ground->point + glm::vec3(0, kAboveGround, 0);
  // The spawn point is checked again because it may have gone during the wait. If it has, the
  // value returned hardly matters: FetchEffect then hands the effect back and nothing is placed.
  co_return _spawnPoint ? _spawnPoint->Position() : last;
}

void DropWeaponHandler::Construct(FactoriesManager& factoriesManager, ItemsManager& itemsManager) {
  _itemsManager = &itemsManager;
  _lootFactory = factoriesManager.GetFactory<LootFactory>();
}

void DropWeaponHandler::Enable() {
  AttributeHandler::Enable();
  // Looked up only while still missing, so an attribute that was not there at one enabling is
  // found at a later one.
  if (!_weaponAttribute) _weaponAttribute = Target().GetAttribute<EquipmentsTag, MainWeaponAttribute>();
  if (!_lastAttackAttribute) _lastAttackAttribute = Target().GetAttribute<VariablesTag, LastAttackAttribute>();
}

void DropWeaponHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (IsDeath(tag, attribute)) SpawnLoot();
}

engine::Async<> DropWeaponHandler::SpawnLoot() {
  // The death is announced before the killing attack is stored as the last one.
  co_await engine::NextFrame();
  if (!_itemsManager || !_lootFactory || !_spawnPoint) co_return;
  const std::string id = _weaponAttribute ? _weaponAttribute->Value().value_or("") : "";
  ItemData* definition = _itemsManager->GetItemData(id);
  // The held weapon is untouched up to here, so leaving now, or below when no copy was made, keeps
  // it in hand.
  if (!definition) co_return;
  ItemInstance* loot =
      co_await _lootFactory->SpawnDecorativeLoot(definition, _spawnPoint->Position(), _spawnPoint->Rotation(), {});
  if (!loot) co_return;
  // The copy takes the held weapon's place: the body holds none any more, so nothing uses the one gone to its pool.
  if (auto device = Target().GetAttribute<VariablesTag, DeviceAttribute>())
    if (Device* held = device->Value().Get()) {
      // Cleared before the release, so the attribute never points at a weapon that has already
      // been handed back.
      device->SetValue({});
      held->Release();
    }
  auto* body = loot->GetComponent<engine::Rigidbody>();
  // A copy without a rigidbody stays where it appeared; the swap with the held weapon is already
  // done.
  if (!body) co_return;
  // Only the direction counts. With the killer at x = 2 and the body at x = 5 the difference (3,
  // 0, 0) becomes (1, 0, 0) times _force, so a distant killer throws the weapon no faster than a
  // near one.
  const glm::vec3 toBody = _transform ? _transform->Position() - PushOrigin() : glm::vec3(0);
  body->AddForce(SafeNormalize(toBody) * _force, engine::ForceMode::VelocityChange);
  auto& random = engine::Engine::Current().random;
  // Drawn one after another because the order of constructor arguments is unspecified in C++. The
  // lower bound keeps some spin about each axis: a _torque of 10 gives 2 to 10.
  const float x = random.Range(0.2f, 1.0f), y = random.Range(0.2f, 1.0f), z = random.Range(0.2f, 1.0f);
  body->AddTorque(glm::vec3(x, y, z) * _torque, engine::ForceMode::VelocityChange);
}

glm::vec3 DropWeaponHandler::PushOrigin() const {
  // Any missing link, be it the attack, its attacker, the target or its transform, falls through
  // to the fallback below.
  if (const auto attack = _lastAttackAttribute ? _lastAttackAttribute->Value() : nullptr)
    if (auto attacker = attack->GetAttribute<DynamicsTag, AttackerAttribute>())
      if (ICombatTarget* target = attacker->Value().Get())
        if (engine::Transform* t = target->Transform()) return t->Position();
  // For a body at the handler's own position this gives a throw along (0, 0, -1).
  return GetTransform().Position() + glm::vec3(0, 0, 1);
}

void ProjectileImpactVFXHandler::Enable() {
  if (auto* detector = _collisionDetector.Get())
    detector->OnCollisionDetected.Subscribe(this, &ProjectileImpactVFXHandler::HandleCollision);
}

// Undoes the subscription of Enable, so that a disabled handler shows nothing and a later enabling
// does not subscribe twice.
void ProjectileImpactVFXHandler::Disable() {
  if (auto* detector = _collisionDetector.Get())
    detector->OnCollisionDetected.Unsubscribe(this, &ProjectileImpactVFXHandler::HandleCollision);
}

void ProjectileImpactVFXHandler::HandleCollision(engine::RaycastHit hit) {
  const engine::PhysicsMaterial* surface = hit.collider ? hit.collider->Material() : nullptr;
  if (!surface) return;
  // The first entry for a surface decides. Even if it has no contracts the search ends there, so a
  // second entry for the same material is never used.
  for (const SurfaceVfx& entry : _vfxContracts)
    if (entry.material.Get() == surface) {
      if (VfxContractPtr contract = PickOne(entry.contracts)) Spawn(contract, hit.point, hit.normal);
      return;
    }
}

// The hit's values are passed by copy because the effect may arrive frames later, when the
// collision that caused it is long over.
engine::Async<> ProjectileImpactVFXHandler::Spawn(VfxContractPtr contract, glm::vec3 point, glm::vec3 normal) {
  if (!_assetsManager) co_return;
  _assetsManager->EnqueueContract(contract);
  VFXInstance* instance = co_await _assetsManager->GetAsset<VFXInstance>(contract);
  if (!instance) co_return;
  instance->GetTransform().SetPositionAndRotation(point, engine::LookRotation(normal));
}

}  // namespace game
