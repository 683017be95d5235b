/*
 * Carries launch data onto a projectile, either from the device that fires it or from the
 * projectile that spawns it. The functions keep no state of their own and meet only in the
 * projectile's attributes, where a later call overwrites what an earlier one wrote under the same
 * tag and class. The projectile must be placed first, because its start point is read from its
 * transform. Movement values go in after the bulk copies, which can bring along the source's own
 * speed or path.
 */
#include "match/projectiles/projectiles_builder.h"

#include "economy/equipment/equipment_attributes.h"
#include "framework/attributes/attributable_extensions.h"
#include "match/devices/device.h"
#include "match/projectiles/projectile.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

namespace game::ProjectilesBuilder {

using ExtensionMethods::InsertAttribute;

Projectile* SetupCombatValues(Projectile* projectile, IAttributable* deviceAttributable) {
  // The cast gives null for a null or non-Device argument, so both leave by the same return as a
  // device without an owner.
  auto* device = dynamic_cast<Device*>(deviceAttributable);
  IAttributable* owner = device ? device->Owner() : nullptr;
  if (!owner) return projectile;
  // From here on the owner must carry the first two attributes and the device the other two, as
  // their values are read directly.
  auto target = owner->GetAttribute<VariablesTag, CombatTargetAttribute>();
  auto attacker = owner->GetAttribute<ParametersTag, AttackerAttribute>();
  auto force = device->GetAttribute<CharacteristicsTag, ForceAttribute>();
  auto weaponId = device->GetAttribute<StaticsTag, WeaponIdAttribute>();
  InsertAttribute<VariablesTag, CombatTargetAttribute>(*projectile)->SetValue(target->Value());
  InsertAttribute<VariablesTag, AttackerAttribute>(*projectile)->SetValue(attacker->Value());
  InsertAttribute<VariablesTag, ForceAttribute>(*projectile)->SetValue(force->Value());
  InsertAttribute<VariablesTag, WeaponIdAttribute>(*projectile)->SetValue(weaponId->Value());
  return projectile;
}

Projectile* SetupCharacteristicsValues(Projectile* projectile, IAttributable* deviceAttributable) {
  if (!deviceAttributable) return projectile;
  for (auto& [tag, list] : deviceAttributable->Attributes()) {
    if (!tag) continue;
    for (const auto& attribute : list) {
      if (!attribute) continue;
      if (auto held = projectile->GetAttribute<ITag, IAttribute>(tag, attribute)) held->SetInstance(attribute.get());
    }
  }
  return projectile;
}

Projectile* SetupMovementValues(Projectile* projectile, glm::vec3 targetPosition) {
  const glm::vec3 start = projectile->GetTransform().Position();
  InsertAttribute<VariablesTag, StartPositionAttribute>(*projectile)->SetValue(start);
  InsertAttribute<VariablesTag, EndPositionAttribute>(*projectile)->SetValue(targetPosition);
  // Not normalised: from (0, 1, 0) to (0, 1, 10) it stores (0, 0, 10), so its length is the
  // distance to the target.
  InsertAttribute<VariablesTag, MoveDirectionAttribute>(*projectile)->SetValue(targetPosition - start);
  return projectile;
}

Projectile* SetupMovementValues(Projectile* projectile, IAttributable* deviceAttributable, glm::vec3 targetPosition,
                                float speedMultiplier) {
  SetupMovementValues(projectile, targetPosition);
  auto speed =
      deviceAttributable ? deviceAttributable->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>() : nullptr;
  // A device without a speed leaves the projectile's own in place; otherwise 20 with a multiplier
  // of 0.75 gives 15.
  if (speed)
    InsertAttribute<CharacteristicsTag, MovementSpeedAttribute>(*projectile)
        ->SetValue(speed->Value() * speedMultiplier);
  return projectile;
}

Projectile* SetupCharacteristics(Projectile* projectile, Projectile* parentProjectile) {
  if (!parentProjectile) return projectile;
  for (auto& [tag, list] : parentProjectile->Attributes()) {
    if (!tag || dynamic_cast<EffectsTag*>(tag.get())) continue;
    // Walks a copy, so the loop holds even if setting or adding an attribute changes the parent's
    // list.
    const AttributeList copy = list;
    for (const auto& attribute : copy) {
      if (!attribute) continue;
      if (auto held = projectile->GetAttribute<ITag, IAttribute>(tag, attribute)) {
        held->SetInstance(attribute.get());
      } else {
        projectile->AddAttribute<ITag, IAttribute>(tag, attribute->CopyInstance());
      }
    }
  }
  return projectile;
}

}  // namespace game::ProjectilesBuilder
