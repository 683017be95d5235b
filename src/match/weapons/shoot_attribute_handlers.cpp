/*
 * Fires a weapon when ShootEffectAttribute is added to it, as a coroutine that lasts until the
 * weapon may fire again. The cycle in ProcessShooting handles timing, magazine and effects, while
 * FireSingleShot aims and spawns. The burst handler has its own version of both, and the shotgun
 * keeps the cycle but spawns many pellets. A cycle records the device's owner first, because
 * aiming depends on it. After each await it checks whether the weapon is still enabled before
 * touching shared attributes.
 */
#include "match/weapons/shoot_attribute_handlers.h"

#include <cmath>

#include "economy/items/item_attributes.h"
#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "framework/factories/factories_manager.h"
#include "match/devices/device.h"
#include "match/projectiles/projectiles_factory.h"
#include "units/characteristics/characteristics.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/projectile_contract_attribute.h"
#include "units/gameplay/transform_attributes.h"

namespace game {
namespace {

// The glm constructor takes w first, so this is no rotation.
constexpr glm::quat kIdentity(1, 0, 0, 0);
constexpr float kMuzzleFlashSeconds = 0.06f;

engine::RandomGenerator& Random() { return engine::Engine::Current().random; }

}  // namespace

void ShootAttributeHandler::Construct(FactoriesManager& factoriesManager, ItemsManager& itemsManager) {
  _itemsManager = &itemsManager;
  _projectilesFactory = factoriesManager.GetFactory<ProjectilesFactory>();
}

void ShootAttributeHandler::Awake() {
  AttributeHandler::Awake();
  IAttributable& device = Target();
  _magazineCapacityAttribute = device.GetAttribute<CharacteristicsTag, MagazineCapacityAttribute>();
  _attackRateAttribute = device.GetAttribute<CharacteristicsTag, AttackRateAttribute>();
  _spawnPointAttribute = device.GetAttribute<ParametersTag, SpawnPointAttribute>();
  _itemAttribute = device.GetAttribute<ParametersTag, ItemAttribute>();
}

void ShootAttributeHandler::Disable() {
  AttributeHandler::Disable();
  Target().RemoveAttribute<EffectsTag, ShootEffectAttribute>();
}

void ShootAttributeHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<ShootEffectAttribute*>(attribute.get())) ProcessShooting();
}

// Holds a Ref because the object may be destroyed during the delay. No cancel token is passed, so
// the flash is still hidden when the weapon is put away meanwhile.
engine::Async<> ShootAttributeHandler::HideAfter(engine::Ref<engine::SceneObject> object, float seconds) {
  co_await engine::Delay(seconds);
  if (engine::SceneObject* o = object.Get()) o->SetActive(false);
}

double ShootAttributeHandler::Now() { return engine::Engine::Current().time.Now(); }

// Takes a point in time, not a duration, so time already spent spawning counts towards the wait; a
// moment already past returns without suspending.
engine::Async<> ShootAttributeHandler::WaitUntilTime(double time) {
  if (Now() < time) co_await engine::WaitUntil([time] { return Now() >= time; });
}

// Looked up for every shot through the item the weapon currently stands for; null when the item
// has no data or no contract.
std::shared_ptr<CatalogInstantiateContract<Projectile>> ShootAttributeHandler::ProjectileContract() const {
  ItemData* data = _itemsManager->GetItemData(_itemAttribute->Value());
  auto contract = data ? data->GetAttribute<StaticsTag, ProjectileContractAttribute>() : nullptr;
  return contract ? contract->Value() : nullptr;
}

glm::vec3 ShootAttributeHandler::MuzzlePosition() const { return _spawnPointAttribute->Value()->Position(); }

// Uses the owner recorded by ProcessShooting. In the fallback, a muzzle at (0, 1, 0) facing (0, 0,
// 1) aims at (0, 1, 1), so the target lies close by.
glm::vec3 ShootAttributeHandler::AimPoint() const {
  // A holder without an aim point (a walking enemy turns its whole body to aim) fires along the muzzle.
  auto aim =
      _ownerAttributable ? _ownerAttributable->GetAttribute<VariablesTag, LocalTargetTransformAttribute>() : nullptr;
  if (aim && aim->Value()) return aim->Value()->Position();
  const engine::Transform& muzzle = *_spawnPointAttribute->Value();
  return muzzle.Position() + muzzle.Forward();
}

void ShootAttributeHandler::PlayParticles() {
  for (const auto& particle : _particles) {
    engine::SceneObject* flash = particle.Get();
    if (!flash) continue;
    flash->SetActive(true);
    HideAfter(particle, kMuzzleFlashSeconds);
  }
}

// The attack rate is the number of seconds from the start of one shot to the end of its cycle, not
// shots per second: at 0.5, a spawn that took 0.1 s leaves 0.4 s to wait.
engine::Async<> ShootAttributeHandler::ProcessShooting() {
  auto* device = dynamic_cast<Device*>(&Target());
  _ownerAttributable = device ? device->Owner() : nullptr;
  // A weapon put away mid-cycle ends it at once: its disabling removed the shoot effect, and the next holder must
  // find the magazine and the effects as they were left.
  const engine::CancelToken enabled = WhileEnabled();
  const double start = Now();
  co_await FireSingleShot();
  if (enabled.IsCancelled()) co_return;
  // Comes after the check, so a weapon put away while its projectile was spawning loses no round.
  if (_magazineCapacityAttribute) _magazineCapacityAttribute->DecreaseValue(1);
  Target().AddAttribute<EffectsTag, ShootCompleteEffectAttribute>();
  co_await WaitUntilTime(start + _attackRateAttribute->Value());
  if (enabled.IsCancelled()) co_return;
  // Removed last, so the effect marks the weapon as busy for the whole cycle.
  Target().RemoveAttribute<EffectsTag, ShootEffectAttribute>();
}

engine::Async<> ShootAttributeHandler::FireSingleShot() {
  // Muzzle and aim are read before the await, so the shot goes where the weapon pointed when it
  // fired, not where it points a frame or more later.
  const glm::vec3 start = MuzzlePosition();
  const glm::vec3 target = AimPoint();
  Projectile* projectile = co_await _projectilesFactory->SpawnProjectile(ProjectileContract(), &Target(), start, target,
                                                                         engine::LookRotation(target - start), 1.0f);
  PlayParticles();
  if (projectile) projectile->GetTransform().LookAt(target);
}

void BurstShootAttributeHandler::Awake() {
  ShootAttributeHandler::Awake();
  IAttributable& device = Target();
  _burstAmountAttribute = device.GetAttribute<CharacteristicsTag, BurstAmountAttribute>();
  _burstDelayAttribute = device.GetAttribute<CharacteristicsTag, BurstDelayAttribute>();
  _verticalSpreadRadiusAttribute = device.GetAttribute<CharacteristicsTag, VerticalSpreadRadiusAttribute>();
}

// Fires up to the burst amount in one cycle, with the attack rate counted from the last shot
// rather than the first. With 3 shots, a delay of 0.1 s and a rate of 0.5 s, the last shot comes
// at least 0.2 s after the first, and the effect leaves 0.5 s after that.
engine::Async<> BurstShootAttributeHandler::ProcessShooting() {
  auto* device = dynamic_cast<Device*>(&Target());
  _ownerAttributable = device ? device->Owner() : nullptr;
  const engine::CancelToken enabled = WhileEnabled();  // as in the single-shot cycle
  // Stays at the cycle's start if the loop ends before firing, so the attack rate is still waited
  // out.
  double last = Now();
  const int32_t shots = _burstAmountAttribute->Value();
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Shoot");
  for (int32_t i = 0; i < shots; ++i) {
    if (_magazineCapacityAttribute && _magazineCapacityAttribute->Value() < 1) break;
    co_await FireSingleShot();
    if (enabled.IsCancelled()) co_return;
    last = Now();
    Target().AddAttribute<EffectsTag, ShootCompleteEffectAttribute>();
    // The last shot has no burst delay; only the attack rate follows it.
    if (i < shots - 1) co_await WaitUntilTime(last + _burstDelayAttribute->Value());
    if (enabled.IsCancelled()) co_return;
  }
  // A whole burst takes one unit from the magazine: 3 shots from a magazine of 10 leave 9.
  if (_magazineCapacityAttribute) _magazineCapacityAttribute->DecreaseValue(1);
  co_await WaitUntilTime(last + _attackRateAttribute->Value());
  if (enabled.IsCancelled()) co_return;
  Target().RemoveAttribute<EffectsTag, ShootEffectAttribute>();
}

engine::Async<> BurstShootAttributeHandler::FireSingleShot() {
  const glm::vec3 start = MuzzlePosition();
  glm::vec3 target = AimPoint();
  // Draws a size between the attribute's two limits, then flips a coin for the side. The shift is
  // along the world x axis: a draw of 0.2 moves a target at x = 5 to 5.2 or 4.8.
  const float offset =
      Random().Range(_verticalSpreadRadiusAttribute->MinValue(), _verticalSpreadRadiusAttribute->MaxValue());
  target.x += Random().Below(2) == 0 ? offset : -offset;
  Projectile* projectile = co_await _projectilesFactory->SpawnProjectile(ProjectileContract(), &Target(), start, target,
                                                                         engine::LookRotation(target - start), 1.0f);
  PlayParticles();
  if (projectile) projectile->GetTransform().LookAt(target);
}

void ShotgunShootAttributeHandler::Awake() {
  ShootAttributeHandler::Awake();
  IAttributable& device = Target();
  _spreadRadiusAttribute = device.GetAttribute<CharacteristicsTag, SpreadRadiusAttribute>();
  _bulletsPerShotAttribute = device.GetAttribute<CharacteristicsTag, BulletsPerShotAttribute>();
}

engine::Async<> ShotgunShootAttributeHandler::FireSingleShot() {
  const glm::vec3 start = MuzzlePosition();
  const glm::vec3 target = AimPoint();
  auto critChance = Target().GetAttribute<CharacteristicsTag, CritChanceAttribute>();
  const float crit = critChance ? critChance->Value() : 0.0f;
  // The chance is a fraction: a draw of 37 becomes 0.37, which is critical at 0.4 but not at 0.3,
  // and a chance of 0 never is. It is rolled once, so all pellets of a shot agree.
  const bool critical = Random().Range(0.0f, 100.0f) / 100 < crit;
  // The attribute is the spread per unit of distance, so 0.05 at distance 10 gives a radius of
  // 0.5.
  const float radius = glm::distance(start, target) * _spreadRadiusAttribute->Value();
  const auto contract = ProjectileContract();
  std::vector<engine::Async<Projectile*>> spawns;
  for (int32_t i = 0; i < _bulletsPerShotAttribute->Value(); ++i) {
    const float angle = Random().Range(0.0f, 6.2831855f);
    // The square root spreads pellets evenly over the disc's area. Without it they would crowd the
    // centre; with it a draw of 0.25 lands at half the radius, and that inner circle holds a
    // quarter of the area.
    const float distance = std::sqrt(Random().Value());
    const glm::vec2 c(std::cos(angle) * distance, std::sin(angle) * distance);
    // The disc lies in the world x-y plane whatever the firing direction, so z stays that of the
    // target.
    const glm::vec3 end(target.x + radius * c.x, target.y + radius * c.y, target.z);
    // Every spawn is started before any is awaited. Each waits for a next frame, so awaiting them
    // in turn would stretch 8 pellets over at least 8 frames.
    spawns.push_back(
        _projectilesFactory->SpawnProjectile(contract, &Target(), start, end, kIdentity, Random().Range(0.75f, 1.3f)));
  }
  PlayParticles();
  // Kept as Refs, since a pellet collected early may be gone by the time the last one arrives.
  std::vector<engine::Ref<Projectile>> pellets;
  pellets.reserve(spawns.size());
  for (auto& spawn : spawns) pellets.emplace_back(co_await spawn);
  for (const auto& pellet : pellets) {
    Projectile* projectile = pellet.Get();
    if (!projectile) continue;
    if (critical) {
      // Stored under VariablesTag rather than EffectsTag, so SetupCharacteristics also passes it
      // on to child projectiles.
      projectile->AddAttribute<VariablesTag, CriticalEffectAttribute>();
    } else {
      // Projectiles are pooled, so one may still carry the mark from an earlier critical shot.
      projectile->RemoveAttribute<VariablesTag, CriticalEffectAttribute>();
    }
  }
}

}  // namespace game

DESCRIBE(game::ShootAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_particles), INJECT(Construct),
         NAMESPACE("Implementations.Weapons"));
DESCRIBE(game::BurstShootAttributeHandler, game::ShootAttributeHandler, EDITOR_FIELD(_animator),
         NAMESPACE("Implementations.Weapons"));
DESCRIBE(game::ShotgunShootAttributeHandler, game::ShootAttributeHandler, NAMESPACE("Implementations.Weapons"));
