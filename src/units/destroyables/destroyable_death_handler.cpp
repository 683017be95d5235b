/*
 * Turns a death marker added under the effects tag into a break. The adding hook starts a
 * coroutine that reads the last attack one frame later, frees the breakable from its parent, and
 * on the next frame breaks it and retires the prop.
 */
#include "units/destroyables/destroyable_death_handler.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/assets/asset_instance.h"
#include "units/combat/combat_attributes.h"
#include "units/destroyables/destroyable.h"
#include "units/destroyables/push_direction.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

void DestroyableDeathHandler::Disable() {
  AttributeHandler::Disable();
  // A prop taken again from the pool starts alive; the health handler restores its health on this removal.
  Target().RemoveAttribute<EffectsTag, DeathAttribute>();
}

void DestroyableDeathHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<DeathAttribute*>(attribute.get())) Shatter();
}

engine::Async<> DestroyableDeathHandler::Shatter() {
  co_await engine::NextFrame();
  auto last = Target().GetAttribute<VariablesTag, LastAttackAttribute>();
  // Without a recorded attack the direction is zero and the prop breaks with no push. With
  // strength 5 and direction (0, 0, 1) the push is (0, 0, 5).
  const glm::vec3 direction = PushDirection(last ? last->Value().get() : nullptr, *_transform, true);
  // Unparented before the object is switched off below, since a child would be switched off along
  // with it.
  _destroyable->GetTransform().SetParent(nullptr, true);
  co_await engine::NextFrame();
  _destroyable->Destroy(_forceStrength * direction);
  if (auto* instance = dynamic_cast<SceneObjectInstance*>(&Target())) instance->Release();
  _transform->GetSceneObject().SetActive(false);
}

}  // namespace game

DESCRIBE(game::DestroyableDeathHandler, game::AttributeHandler, EDITOR_FIELD(_transform), EDITOR_FIELD(_destroyable),
         EDITOR_FIELD(_forceStrength), NAMESPACE("Implementations.Gameplay"));
