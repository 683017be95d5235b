/*
 * Runs a gun's reload as a timed coroutine that starts when ReloadEffectAttribute is added and
 * removes that effect when it is done. Each enabled period has its own cancel source, and
 * disabling cancels the wait and completes the reload at once.
 */
#include "match/weapons/reload_attribute_handler.h"

#include "ragdoll/recoil_data.h"
#include "units/characteristics/characteristics.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

void ReloadAttributeHandler::Awake() {
  AttributeHandler::Awake();
  _magazineCapacityAttribute = Target().GetAttribute<CharacteristicsTag, MagazineCapacityAttribute>();
  _reloadTimeAttribute = Target().GetAttribute<CharacteristicsTag, ReloadTimeAttribute>();
}

void ReloadAttributeHandler::Enable() {
  AttributeHandler::Enable();
  // A new source each time, since the one cancelled by the last Disable would stop any later
  // reload.
  _cancellationSource = std::make_shared<engine::CancelSource>();
}

void ReloadAttributeHandler::Disable() {
  AttributeHandler::Disable();
  if (_cancellationSource) _cancellationSource->Cancel();
  // Refill and removal are done here directly, without relying on the cancelled Reload to reach
  // its last lines.
  Refill();
  Target().RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
}

void ReloadAttributeHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (dynamic_cast<EffectsTag*>(tag.get()) && dynamic_cast<ReloadEffectAttribute*>(attribute.get()))
    Reload(_cancellationSource->Token());
}

void ReloadAttributeHandler::Refill() {
  if (_magazineCapacityAttribute) _magazineCapacityAttribute->SetValue(_magazineCapacityAttribute->MaxValue());
}

// With an arm duration of 0.2 s and a reload time of 1.5 s, the magazine fills 1.7 s after the
// effect is added. A gun without RecoilDataAttribute skips the first wait, and one whose attribute
// holds no data uses the default duration.
engine::Async<> ReloadAttributeHandler::Reload(engine::CancelToken token) {
  if (auto recoil = Target().GetAttribute<CharacteristicsTag, RecoilDataAttribute>()) {
    const float armDuration = recoil->Value() ? recoil->Value()->ArmDuration() : RecoilData().ArmDuration();
    co_await engine::Delay(armDuration, token);
  }
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Reload");
  co_await engine::Delay(_reloadTimeAttribute->Value(), token);
  Refill();
  Target().RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
}

}  // namespace game

DESCRIBE(game::ReloadAttributeHandler, game::AttributeHandler, EDITOR_FIELD(_animator),
         NAMESPACE("Implementations.Weapons"));
