/*
 * Merges a definition's attributes into a unit and turns the arrival of a DeathAttribute under
 * EffectsTag into the unit's death. It listens for that from enabling to disabling. Disabling also
 * clears the dead flag before it releases the unit, so a reused unit starts alive.
 */
#include "units/units/unit.h"

#include "framework/assets/contracts.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit_data.h"

namespace game {

void Unit::ApplyDataAttributes(UnitData& unitData) {
  for (auto& [tag, list] : unitData.Attributes()) {
    if (!tag || dynamic_cast<StaticsTag*>(tag.get()) || dynamic_cast<DynamicsTag*>(tag.get())) continue;
    for (const auto& attribute : list) {
      if (!attribute) continue;
      if (auto held = GetAttribute<ITag, IAttribute>(tag, attribute)) {
        // The held attribute stays the same object and only takes over the content, so whoever
        // holds a pointer to it or listens to it stays connected.
        held->SetInstance(attribute.get());
      } else {
        AddAttribute<ITag, IAttribute>(tag, attribute->CopyInstance());
      }
    }
  }
}

void Unit::Enable() {
  AttributableSceneObjectInstance::Enable();
  OnAttributeAdded().Subscribe(this, &Unit::HandleAttributeAdded);
}

void Unit::Disable() {
  AttributableSceneObjectInstance::Disable();
  OnAttributeAdded().Unsubscribe(this, &Unit::HandleAttributeAdded);
  _isDead = false;
  Release();
}

void Unit::HandleAttributeAdded(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (!dynamic_cast<EffectsTag*>(tag.get()) || !dynamic_cast<DeathAttribute*>(attribute.get())) return;
  OnDead.Raise(this);
  _isDead = true;
}

}  // namespace game

DESCRIBE(game::Unit, game::AttributableSceneObjectInstance, SAVABLE("Implementations.Units"));
DESCRIBE_ASSET_CONTRACTS(Unit, game::Unit);
