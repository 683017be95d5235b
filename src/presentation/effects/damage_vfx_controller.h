#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/async.h"
#include "framework/assets/contracts.h"
#include "match/weapons/weapon_id.h"
#include "presentation/effects/effect_instances.h"
#include "ragdoll/collision_detectors.h"

namespace game {

class AssetsManager;

/// One entry of the hit-effect map: the effect shown for hits by one weapon.
struct WeaponVfx : public engine::Described {
  DESCRIBED(WeaponVfx);

 public:
  WeaponId weapon = WeaponId::Pistol;
  std::shared_ptr<CatalogInstantiateContract<VFXInstance>> contract;
};

/// Shows the hits on one fighter: the weapon's hit effect or the critical one and a wound decal on the limb that
/// was hit, or on the killing hit the death effect, clearing the wounds. It keeps the cost bounded: few effects at
/// once, none too close to a living one, none too soon after the last. Effects and decals come from the asset
/// service's pools, warmed when the controller is enabled; an instance is forgotten as soon as it goes back to its
/// pool, so that one reused by another fighter never counts here.
class DamageVfxController final : public engine::Component, public IHitEffects {
  DESCRIBED(DamageVfxController);

 public:
  using VfxContract = CatalogInstantiateContract<VFXInstance>;
  using DecalContract = CatalogInstantiateContract<DecalInstance>;

  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }
  void SpawnVfx(IAttributable& attributable, CollisionDetector& collisionDetector) override;

  size_t ActiveVfxCount() const { return _activeVfx.size(); }
  size_t ActiveDeathVfxCount() const { return _activeDeathVfx.size(); }
  size_t ActiveDecalCount() const { return _activeDecals.size(); }
  float CurrentDecalOpacity() const { return _currentDecalOpacity; }

  bool IsVfxTooClose(glm::vec3 localPosition, const engine::Transform& parent) const;
  bool IsDeathVfxTooClose(glm::vec3 localPosition, const engine::Transform& parent) const;
  void CleanupInactiveVfx();
  void DisableAllDecals();
  void DisableAllVfx();
  void SetVFXTransformValue(glm::vec3 localPosition, glm::vec3 direction, engine::Transform& parent,
                            VFXInstance& instance) const;
  void SetDecalTransformValue(glm::vec3 localPosition, glm::vec3 direction, engine::Transform& parent,
                              DecalInstance& instance) const;

 private:
  void Enable() override;
  void Disable() override;

  engine::Async<> Prewarm();
  engine::Async<> Spawn(glm::vec3 local, glm::vec3 direction, engine::Ref<engine::Transform> parent, bool death,
                        bool critical, WeaponId weapon);
  engine::Async<> HandleDeathVfx(glm::vec3 local, glm::vec3 direction, engine::Ref<engine::Transform> parent);
  /// The critical, weapon and death effects at a hit `local` to the limb `parent`, looking along `direction`.
  engine::Async<> SpawnCriticalEffectAsync(glm::vec3 local, glm::vec3 direction, engine::Ref<engine::Transform> parent);
  engine::Async<> SpawnDamageEffectAsync(glm::vec3 local, glm::vec3 direction, engine::Ref<engine::Transform> parent,
                                         WeaponId weapon);
  engine::Async<> SpawnDeathEffectAsync(glm::vec3 local, glm::vec3 direction, engine::Ref<engine::Transform> parent);
  engine::Async<> SpawnEffectAsync(std::shared_ptr<VfxContract> contract, glm::vec3 local, glm::vec3 direction,
                                   engine::Ref<engine::Transform> parent, bool death);
  engine::Async<> SpawnDecalAsync(glm::vec3 local, glm::vec3 direction, engine::Ref<engine::Transform> parent);
  std::shared_ptr<VfxContract> HitEffectOf(WeaponId weapon) const;
  void Track(SceneObjectInstance& instance);
  void HandleInstanceReleased(IAssetInstance* instance);
  size_t LiveCount() const { return _activeVfx.size() + _activeDeathVfx.size(); }

  std::vector<WeaponVfx> _vfxContracts;  // hit effect by weapon; the first entry of a weapon counts
  std::shared_ptr<VfxContract> _criticalVfxContract;
  std::shared_ptr<DecalContract> _decalContract;
  std::shared_ptr<VfxContract> _deathVfxContract;
  bool _stayWithParent = true;
  float _spawnCoolDown = 0;  // seconds of game time between two accepted hits
  int _maxActiveVfx = 3;
  float _minDistanceBetweenVfx = 0.05f;  // metres
  double _lastSpawnTime = 0;
  bool _isSpawning = false;
  float _currentDecalOpacity = 0.75f;
  std::vector<engine::Ref<DecalInstance>> _activeDecals;
  std::vector<engine::Ref<VFXInstance>> _activeVfx;  // oldest first
  std::vector<engine::Ref<VFXInstance>> _activeDeathVfx;
  AssetsManager* _assetsManager = nullptr;
};

}  // namespace game
