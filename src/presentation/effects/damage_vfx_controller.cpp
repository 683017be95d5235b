/*
 * Shows pooled effects and wound decals where a hit lands on a limb. SpawnVfx reads the target's
 * last attack, turns the hit point into the limb's space and starts Spawn, which picks a death,
 * critical or weapon effect and, except for a death, adds a decal. Instances arrive asynchronously
 * and stay in three lists until their release event removes them. _isSpawning and _lastSpawnTime
 * limit how often a hit is shown, and the lists how close together effects may be. Disable
 * releases all that the lists hold.
 */
#include "presentation/effects/damage_vfx_controller.h"

#include <algorithm>

#include "economy/equipment/equipment_attributes.h"
#include "engine/core/engine.h"
#include "engine/render/decal.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/assets_manager.h"
#include "ragdoll/hit_system_controller.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

DESCRIBE(game::WeaponVfx, engine::Described, NAMESPACE("Implementations.VFX"), FIELD(weapon), FIELD(contract));
DESCRIBE(game::DamageVfxController, engine::Component, NAMESPACE("Implementations.VFX"), INTERFACE(game::IHitEffects),
         EDITOR_FIELD(_vfxContracts), EDITOR_FIELD(_criticalVfxContract), EDITOR_FIELD(_decalContract),
         EDITOR_FIELD(_deathVfxContract), EDITOR_FIELD(_stayWithParent), EDITOR_FIELD(_spawnCoolDown),
         EDITOR_FIELD(_maxActiveVfx), EDITOR_FIELD(_minDistanceBetweenVfx), INJECT(Construct));

namespace game {
namespace {

template <typename T>
bool IsLive(const engine::Ref<T>& ref) {
  T* t = ref.Get();
  return t && t->IsActiveAndEnabled();
}

template <typename T>
void Forget(std::vector<engine::Ref<T>>& list, const IAssetInstance* instance) {
  // Also sweeps out references whose object has gone. The cast gives the interface's address, the
  // one that the release event passes.
  std::erase_if(list, [&](const engine::Ref<T>& r) { return !r || static_cast<IAssetInstance*>(r.Get()) == instance; });
}

// A contract that names no asset counts as no contract, which turns the decals off.
bool IsEmpty(const std::shared_ptr<DamageVfxController::DecalContract>& contract) {
  return !contract || contract->Reference().AssetGUID().empty();
}

}  // namespace

void DamageVfxController::Enable() { Prewarm(); }

void DamageVfxController::Disable() {
  DisableAllDecals();
  DisableAllVfx();
}

engine::Async<> DamageVfxController::Prewarm() {
  if (!_assetsManager) co_return;
  std::vector<std::shared_ptr<VfxContract>> requests;
  for (const WeaponVfx& entry : _vfxContracts)
    if (entry.contract) {
      _assetsManager->EnqueueContract(entry.contract);
      requests.push_back(entry.contract);
    }
  if (_criticalVfxContract) _assetsManager->EnqueueContract(_criticalVfxContract);
  if (_deathVfxContract) _assetsManager->EnqueueContract(_deathVfxContract);
  // Pairs of critical and death effects, as many as may live at once, at most four.
  for (int i = 0; i < _maxActiveVfx && i < 4; ++i) {
    // A limit of 3 asks for three of each on top of one per weapon entry; a limit of 10 stops at
    // four.
    if (_criticalVfxContract) requests.push_back(_criticalVfxContract);
    if (_deathVfxContract) requests.push_back(_deathVfxContract);
  }
  // All are held until the last arrives, so that each pool ends up with as many ready instances.
  std::vector<engine::Ref<VFXInstance>> warmed;
  for (auto& contract : requests)
    if (VFXInstance* instance = co_await _assetsManager->GetAsset<VFXInstance>(contract)) warmed.emplace_back(instance);
  for (auto& instance : warmed)
    if (VFXInstance* i = instance.Get()) i->Release();
}

void DamageVfxController::SpawnVfx(IAttributable& attributable, CollisionDetector& collisionDetector) {
  if (_isSpawning) return;
  const double now = engine::Engine::Current().time.Now();
  if (now - _lastSpawnTime < _spawnCoolDown) return;
  // Drops ended effects before Spawn counts and measures the rest.
  CleanupInactiveVfx();
  auto lastAttack = attributable.GetAttribute<VariablesTag, LastAttackAttribute>();
  const std::shared_ptr<AttackData> attack = lastAttack ? lastAttack->Value() : nullptr;
  if (!attack) return;
  auto position = attack->GetAttribute<DynamicsTag, HitPositionAttribute>();
  auto direction = attack->GetAttribute<DynamicsTag, MoveDirectionAttribute>();
  auto weapon = attack->GetAttribute<DynamicsTag, WeaponIdAttribute>();
  // A target whose attacks carry no hit (a prop, say) shows nothing.
  if (!position || !direction || !weapon) return;
  engine::Transform& parent = collisionDetector.GetTransform();
  // Kept in the limb's space, since the limb may move on while the effect loads.
  const glm::vec3 local = parent.InverseTransformPoint(position->Value());
  // Scatters the effects a little: a unit direction turns by at most about 11.5 degrees.
  const glm::vec3 jittered = direction->Value() + engine::Engine::Current().random.InsideUnitSphere() * 0.2f;
  // Set only once the hit has passed every check above, so that a hit without usable data does not
  // use up the cooldown.
  _lastSpawnTime = now;
  const bool death = attributable.ContainAttribute<EffectsTag, DeathAttribute>();
  const bool critical = attack->ContainAttribute<VariablesTag, CriticalEffectAttribute>();
  // A death clears the wounds, and Spawn adds none for it.
  if (death) DisableAllDecals();
  Spawn(local, jittered, engine::Ref<engine::Transform>(&parent), death, critical, weapon->Value());
}

engine::Async<> DamageVfxController::Spawn(glm::vec3 local, glm::vec3 direction, engine::Ref<engine::Transform> parent,
                                           bool death, bool critical, WeaponId weapon) {
  if (death) {
    co_await HandleDeathVfx(local, direction, parent);
    co_return;
  }
  // Without the max, a negative limit would turn into a huge unsigned one. A death has its own
  // path above, as it may push out a hit effect.
  if (LiveCount() >= static_cast<size_t>(std::max(_maxActiveVfx, 0)) || IsVfxTooClose(local, *parent)) co_return;
  if (critical) {
    if (!_criticalVfxContract) co_return;
    co_await SpawnCriticalEffectAsync(local, direction, parent);
  } else {
    // A weapon without an effect shows neither effect nor wound.
    if (!HitEffectOf(weapon)) co_return;
    co_await SpawnDamageEffectAsync(local, direction, parent, weapon);
  }
  // Comes after the effect, even when that brought no instance; _isSpawning is already clear, so a
  // new hit may start meanwhile.
  co_await SpawnDecalAsync(local, direction, parent);
}

std::shared_ptr<DamageVfxController::VfxContract> DamageVfxController::HitEffectOf(WeaponId weapon) const {
  auto found =
      std::find_if(_vfxContracts.begin(), _vfxContracts.end(), [&](const WeaponVfx& e) { return e.weapon == weapon; });
  // The first entry wins when a weapon is listed twice. An entry with an empty contract gives the
  // same null as no entry.
  return found != _vfxContracts.end() ? found->contract : nullptr;
}

engine::Async<> DamageVfxController::SpawnCriticalEffectAsync(glm::vec3 local, glm::vec3 direction,
                                                              engine::Ref<engine::Transform> parent) {
  co_await SpawnEffectAsync(_criticalVfxContract, local, direction, parent, false);
}

engine::Async<> DamageVfxController::SpawnDamageEffectAsync(glm::vec3 local, glm::vec3 direction,
                                                            engine::Ref<engine::Transform> parent, WeaponId weapon) {
  co_await SpawnEffectAsync(HitEffectOf(weapon), local, direction, parent, false);
}

engine::Async<> DamageVfxController::SpawnDeathEffectAsync(glm::vec3 local, glm::vec3 direction,
                                                           engine::Ref<engine::Transform> parent) {
  // The flag files the instance with the deaths, which are never released to make room for
  // another.
  co_await SpawnEffectAsync(_deathVfxContract, local, direction, parent, true);
}

engine::Async<> DamageVfxController::HandleDeathVfx(glm::vec3 local, glm::vec3 direction,
                                                    engine::Ref<engine::Transform> parent) {
  if (!parent) co_return;
  // When the limit is reached and no hit effect is left to give up, the new death shows nothing.
  if (LiveCount() < static_cast<size_t>(std::max(_maxActiveVfx, 0))) {
    if (!IsDeathVfxTooClose(local, *parent)) co_await SpawnDeathEffectAsync(local, direction, parent);
  } else if (!_activeVfx.empty()) {
    // Room for the death: the oldest hit effect goes.
    engine::Ref<VFXInstance> oldest = _activeVfx.front();
    // Taken out before the release, whose event changes the same list through Forget.
    _activeVfx.erase(_activeVfx.begin());
    if (VFXInstance* o = oldest.Get()) o->Release();
    if (!IsDeathVfxTooClose(local, *parent)) co_await SpawnDeathEffectAsync(local, direction, parent);
  }
}

engine::Async<> DamageVfxController::SpawnEffectAsync(std::shared_ptr<VfxContract> contract, glm::vec3 local,
                                                      glm::vec3 direction, engine::Ref<engine::Transform> parent,
                                                      bool death) {
  if (!contract || !_assetsManager) co_return;
  _isSpawning = true;
  // Clears the flag on every way out, an exception included; a flag left set would make SpawnVfx
  // refuse all later hits.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{_isSpawning};
  _assetsManager->EnqueueContract(contract);
  VFXInstance* instance = co_await _assetsManager->GetAsset<VFXInstance>(contract);
  if (!instance) co_return;
  // The limb may have gone while the instance was made: the effect has no place to be.
  if (!parent || !IsActiveAndEnabled()) {
    // If the component was disabled meanwhile, its lists have been emptied already, and an
    // instance added now would miss that release.
    instance->Release();
    co_return;
  }
  SetVFXTransformValue(local, direction, *parent, *instance);
  (death ? _activeDeathVfx : _activeVfx).emplace_back(instance);
  Track(*instance);
}

engine::Async<> DamageVfxController::SpawnDecalAsync(glm::vec3 local, glm::vec3 direction,
                                                     engine::Ref<engine::Transform> parent) {
  if (IsEmpty(_decalContract) || !_assetsManager) co_return;
  // Each wound is slightly fainter than the last: a thousand of them take off about 0.01.
  _currentDecalOpacity -= 0.00001f;
  _assetsManager->EnqueueContract(_decalContract);
  DecalInstance* instance = co_await _assetsManager->GetAsset<DecalInstance>(_decalContract);
  if (!instance) co_return;
  if (!parent || !IsActiveAndEnabled()) {
    instance->Release();
    co_return;
  }
  SetDecalTransformValue(local, direction, *parent, *instance);
  if (engine::Decal* decal = instance->Decal()) {
    decal->SetFade(_currentDecalOpacity);
    if (engine::Material* material = decal->GetMaterial())
      material->_properties.SetFloat("_DepthBias", engine::Engine::Current().random.Range(0.0f, 0.1f));
  }
  _activeDecals.emplace_back(instance);
  Track(*instance);
}

// Subscribed per use and undone in HandleInstanceReleased: a pooled instance comes back, and would
// otherwise carry the handler twice.
void DamageVfxController::Track(SceneObjectInstance& instance) {
  instance.OnReleased().Subscribe(this, &DamageVfxController::HandleInstanceReleased);
}

void DamageVfxController::HandleInstanceReleased(IAssetInstance* instance) {
  Forget(_activeVfx, instance);
  Forget(_activeDeathVfx, instance);
  Forget(_activeDecals, instance);
  instance->OnReleased().Unsubscribe(this, &DamageVfxController::HandleInstanceReleased);
}

bool DamageVfxController::IsVfxTooClose(glm::vec3 localPosition, const engine::Transform& parent) const {
  // Compared in world space, because the effects may sit on different limbs, each with its own
  // local space.
  const glm::vec3 world = parent.TransformPoint(localPosition);
  for (const auto& v : _activeVfx)
    if (IsLive(v) && glm::distance(v->GetTransform().Position(), world) < _minDistanceBetweenVfx) return true;
  return IsDeathVfxTooClose(localPosition, parent);
}

bool DamageVfxController::IsDeathVfxTooClose(glm::vec3 localPosition, const engine::Transform& parent) const {
  const glm::vec3 world = parent.TransformPoint(localPosition);
  for (const auto& v : _activeDeathVfx)
    if (IsLive(v) && glm::distance(v->GetTransform().Position(), world) < _minDistanceBetweenVfx) return true;
  return false;
}

// Only drops references and releases nothing. This keeps a death from giving up an effect that has
// already ended.
void DamageVfxController::CleanupInactiveVfx() {
  std::erase_if(_activeVfx, [](const auto& v) { return !IsLive(v); });
  std::erase_if(_activeDeathVfx, [](const auto& v) { return !IsLive(v); });
}

void DamageVfxController::DisableAllDecals() {
  // Releasing forgets the entry, so take the list first.
  auto decals = std::move(_activeDecals);
  _activeDecals.clear();
  for (auto it = decals.rbegin(); it != decals.rend(); ++it)
    if (DecalInstance* d = it->Get()) d->Release();
}

void DamageVfxController::DisableAllVfx() {
  for (auto* list : {&_activeVfx, &_activeDeathVfx}) {
    // As with the decals, each release event edits the member list, so the loop runs over a local
    // one.
    auto effects = std::move(*list);
    list->clear();
    for (auto it = effects.rbegin(); it != effects.rend(); ++it)
      if (VFXInstance* v = it->Get()) v->Release();
  }
}

void DamageVfxController::SetVFXTransformValue(glm::vec3 localPosition, glm::vec3 direction, engine::Transform& parent,
                                               VFXInstance& instance) const {
  engine::Transform& t = instance.GetTransform();
  // Read before the parenting, to undo whatever scale the limb leaves on a detached effect.
  const glm::vec3 scale = t.LocalScale();
  t.SetParent(&parent, true);
  t.SetLocalPosition(localPosition);
  t.SetLocalRotation(engine::LookRotation(direction));
  if (!_stayWithParent) {
    // Under the limb only long enough to be placed in its space; from here the effect stays put
    // while the limb moves on.
    t.SetParent(nullptr, true);
    t.SetLocalScale(scale);
  }
}

void DamageVfxController::SetDecalTransformValue(glm::vec3 localPosition, glm::vec3 direction,
                                                 engine::Transform& parent, DecalInstance& instance) const {
  engine::Transform& t = instance.GetTransform();
  // Unlike an effect, a wound stays a child of the limb whatever _stayWithParent says, and so
  // moves with it.
  t.SetParent(&parent, true);
  t.SetLocalPosition(localPosition);
  t.SetLocalRotation(engine::LookRotation(direction));
}

}  // namespace game
