#include "presentation/effects/death_effect_handlers.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "framework/assets/assets_manager.h"
#include "match/projectiles/projectile_collision_detector.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

DESCRIBE(game::DeathVFXHandler, game::AttributeHandler, NAMESPACE("Implementations.VFX"), EDITOR_FIELD(_spawnPoint),
         EDITOR_FIELD(_vfxContracts), INJECT(Construct));
DESCRIBE(game::DeathDecalVFXHandler, game::AttributeHandler, NAMESPACE("Implementations.VFX"),
         EDITOR_FIELD(_spawnPoint), EDITOR_FIELD(_decalContracts), INJECT(Construct));
DESCRIBE(game::SurfaceVfx, engine::Described, NAMESPACE("Implementations.VFX"), FIELD(material), FIELD(contracts));
DESCRIBE(game::ProjectileImpactVFXHandler, engine::Component, NAMESPACE("Implementations.VFX"),
         EDITOR_FIELD(_collisionDetector), EDITOR_FIELD(_vfxContracts), INJECT(Construct));

namespace game {
namespace {

bool IsDeath(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
  return dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<DeathAttribute*>(attribute.get());
}

/// One of the contracts, each as likely; null for none.
VfxContractPtr PickOne(const std::vector<VfxContractPtr>& contracts) {
  if (contracts.empty()) return nullptr;
  return contracts[static_cast<size_t>(
      engine::Engine::Current().random.Range(0, static_cast<int>(contracts.size()) - 1))];
}

}  // namespace

void DeathVFXHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (IsDeath(tag, attribute)) SpawnVFX();
}

engine::Async<> DeathVFXHandler::SpawnVFX() {
  VfxContractPtr contract = PickOne(_vfxContracts);
  if (!contract || !_assetsManager) co_return;
  _assetsManager->EnqueueContract(contract);
  VFXInstance* instance = co_await _assetsManager->GetAsset<VFXInstance>(contract);
  if (!instance) co_return;
  // The body may have gone while the effect was made.
  if (!_spawnPoint) {
    instance->Release();
    co_return;
  }
  instance->GetTransform().SetPositionAndRotation(_spawnPoint->Position(), _spawnPoint->Rotation());
}

void DeathDecalVFXHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (IsDeath(tag, attribute)) SpawnDamageEffect();
}

engine::Async<> DeathDecalVFXHandler::SpawnDamageEffect() {
  VfxContractPtr contract = PickOne(_decalContracts);
  if (!contract || !_assetsManager) co_return;
  _assetsManager->EnqueueContract(contract);
  VFXInstance* instance = co_await _assetsManager->GetAsset<VFXInstance>(contract);
  if (!instance) co_return;
  if (!_spawnPoint) {
    instance->Release();
    co_return;
  }
  instance->GetTransform().SetPosition(_spawnPoint->Position());
}

void ProjectileImpactVFXHandler::Enable() {
  if (auto* detector = _collisionDetector.Get())
    detector->OnCollisionDetected.Subscribe(this, &ProjectileImpactVFXHandler::HandleCollision);
}

void ProjectileImpactVFXHandler::Disable() {
  if (auto* detector = _collisionDetector.Get())
    detector->OnCollisionDetected.Unsubscribe(this, &ProjectileImpactVFXHandler::HandleCollision);
}

void ProjectileImpactVFXHandler::HandleCollision(engine::RaycastHit hit) {
  const engine::PhysicsMaterial* surface = hit.collider ? hit.collider->Material() : nullptr;
  if (!surface) return;
  for (const SurfaceVfx& entry : _vfxContracts)
    if (entry.material.Get() == surface) {
      if (VfxContractPtr contract = PickOne(entry.contracts)) Spawn(contract, hit.point, hit.normal);
      return;
    }
}

engine::Async<> ProjectileImpactVFXHandler::Spawn(VfxContractPtr contract, glm::vec3 point, glm::vec3 normal) {
  if (!_assetsManager) co_return;
  _assetsManager->EnqueueContract(contract);
  VFXInstance* instance = co_await _assetsManager->GetAsset<VFXInstance>(contract);
  if (!instance) co_return;
  instance->GetTransform().SetPositionAndRotation(point, engine::LookRotation(normal));
}

}  // namespace game
