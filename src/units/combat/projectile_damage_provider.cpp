/*
 * Turns the collisions reported by a projectile's detector into damage and a push. HandleCollision
 * looks for a body part on the hit object first and for a plain receiver only if there is none.
 * GetBasicDamageData extends the base record with data read from the projectile. The death effect
 * on the projectile serves as the end marker: HandleCollision sets it and also checks it on entry.
 */
#include "units/combat/projectile_damage_provider.h"
#include "engine/scene/scene_object.h"

#include <glm/glm.hpp>

#include "economy/equipment/equipment_attributes.h"
#include "engine/physics/collider.h"
#include "match/projectiles/projectile_collision_detector.h"
#include "ragdoll/collision_detectors.h"
#include "ragdoll/hit_system_controller.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

namespace game {
namespace {

// Gives a unit vector, or zero when the direction is absent or too short to normalize; zero then
// also means no push. A value of (0, 0, 20) gives (0, 0, 1).
glm::vec3 FlightDirection(IAttributable& projectile) {
  auto direction = projectile.GetAttribute<VariablesTag, MoveDirectionAttribute>();
  const glm::vec3 d = direction ? direction->Value() : glm::vec3(0);
  return glm::length(d) > 0.00001f ? glm::normalize(d) : glm::vec3(0);
}

}  // namespace

void ProjectileDamageProvider::Enable() {
  AbstractDamageProvider::Enable();
  _collisionDetector->OnCollisionDetected.Subscribe(this, &ProjectileDamageProvider::HandleCollision);
}

void ProjectileDamageProvider::Disable() {
  AbstractDamageProvider::Disable();
  _collisionDetector->OnCollisionDetected.Unsubscribe(this, &ProjectileDamageProvider::HandleCollision);
}

void ProjectileDamageProvider::HandleCollision(engine::RaycastHit hit) {
  IAttributable* projectile = Source();
  // Once the projectile carries the death effect, further reported collisions do nothing, so with
  // _destroyOnHit one projectile cannot damage two targets in a row.
  if (!projectile || projectile->ContainAttribute<EffectsTag, DeathAttribute>()) return;
  // A trigger skipped here does not end the flight either, because the death effect is added
  // further down.
  if (!hit.collider || (hit.collider->IsTrigger() && !_hitTriggers)) return;
  engine::SceneObject& hitObject = hit.collider->GetSceneObject();
  if (auto* detector = hitObject.GetComponent<CollisionDetector>()) {
    // Taken before the damage is dealt, so nothing the damage sets off can change the push
    // direction.
    const glm::vec3 direction = FlightDirection(*projectile);
    auto force = projectile->GetAttribute<VariablesTag, ForceAttribute>();
    // A part without a receiver takes no damage but is still pushed below.
    if (IDamageReceiver* receiver = detector->DamageReceiver())
      ProvideDamage(*receiver, hit.point, detector->DamageMultiplier());
    detector->Hit(direction * static_cast<float>(force ? force->Value() : 0), hit.point);
  } else if (auto* receiver = hitObject.GetComponent<IDamageReceiver>()) {
    ProvideDamage(*receiver);
  }
  // Reached for every accepted collider, so hitting something that takes no damage, such as a
  // plain wall, ends the flight too.
  if (_destroyOnHit) projectile->AddAttribute<EffectsTag, DeathAttribute>();
}

std::shared_ptr<AttackData> ProjectileDamageProvider::GetBasicDamageData(IDamageProvider& source,
                                                                         IDamageReceiver& target,
                                                                         float damageMultiplier) {
  // The source must have a non-null Source() here, as it is dereferenced at once.
  IAttributable& projectile = *source.Source();
  const glm::vec3 direction = FlightDirection(projectile);
  auto weaponId = projectile.GetAttribute<VariablesTag, WeaponIdAttribute>();
  auto data = AbstractDamageProvider::GetBasicDamageData(source, target, damageMultiplier);
  auto move = std::make_shared<MoveDirectionAttribute>();
  move->SetValue(direction);
  data->AddAttribute<DynamicsTag, MoveDirectionAttribute>(nullptr, move);
  auto id = std::make_shared<WeaponIdAttribute>();
  // Without a weapon id on the projectile the attribute is still added with its default value, so
  // readers of the record find it either way.
  if (weaponId) id->SetValue(weaponId->Value());
  data->AddAttribute<DynamicsTag, WeaponIdAttribute>(nullptr, id);
  return data;
}

}  // namespace game

DESCRIBE(game::ProjectileDamageProvider, game::AbstractDamageProvider, EDITOR_FIELD(_collisionDetector),
         EDITOR_FIELD(_destroyOnHit), EDITOR_FIELD(_hitTriggers), NAMESPACE("Implementations.Combat"));
