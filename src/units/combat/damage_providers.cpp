/*
 * Decides when and whom to hit, and leaves the hit itself to ProvideDamage. One provider reacts to
 * trigger contacts, one hits an area once after a delay, and one hits an area repeatedly at a rate
 * taken from its source. The area providers query receivers anew for every round, around wherever
 * their transform is at that moment.
 */
#include "units/combat/damage_providers.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "framework/utilities/layer_mask_extension.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_targets_provider.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

void ColliderDamageProvider::TriggerEnter(engine::Collider& other) {
  if (!LayerMaskExtension::Contains(_damagablesMask, other.GetSceneObject().Layer())) return;
  // A unit's colliders sit on its body's children, below the receiver.
  if (auto* receiver = other.GetSceneObject().GetComponentInParent<IDamageReceiver>()) ProvideDamage(*receiver);
}

void AutoDamageProvider::Enable() {
  AbstractDamageProvider::Enable();
  // Disable cancels the previous source, so each enable needs a fresh one for its own wait.
  _cancellationSource = engine::CancelSource();
  ProvideAfterDelay();
}

void AutoDamageProvider::Disable() {
  AbstractDamageProvider::Disable();
  _cancellationSource.Cancel();
}

engine::Async<> AutoDamageProvider::ProvideAfterDelay() {
  // The token ties the wait to this enable, so that disabling the provider during the delay calls
  // off the pending hit.
  co_await engine::Delay(_delay, _cancellationSource.Token());
  for (IDamageReceiver* receiver :
       CombatTargetsProvider::GetDamageReceivers(_transform->Position(), _radius, _damagablesMask))
    ProvideDamage(*receiver);
}

void TickDamageProvider::Enable() {
  AbstractDamageProvider::Enable();
  auto tickRate = Source()->GetAttribute<CharacteristicsTag, TickRateAttribute>();
  // Read once per enable, so a later change of the characteristic takes effect at the next enable.
  // Without the attribute the rate is 0, which means a hit every frame.
  _tickRate = tickRate ? tickRate->Value() : 0;
  // Fills the watch in advance: at a rate of 2 it starts at 2 seconds, so the first Tick already
  // hits.
  _stopWatch.Tick(_tickRate);
}

void TickDamageProvider::Disable() {
  AbstractDamageProvider::Disable();
  // Clears the elapsed time, so the advance given by the next Enable does not add to a remainder.
  _stopWatch.Reset();
}

void TickDamageProvider::Tick() {
  _stopWatch.Tick(engine::Engine::Current().time.DeltaTime());
  if (!_stopWatch.Check(_tickRate)) return;
  // Time beyond the rate is discarded: at a rate of 0.5, a check passing at 0.52 starts again from
  // zero, so intervals run slightly long.
  _stopWatch.Reset();
  ProvideToAll();
}

void TickDamageProvider::ProvideToAll() {
  for (IDamageReceiver* receiver :
       CombatTargetsProvider::GetDamageReceivers(_transform->Position(), _radius, _damagablesMask))
    ProvideDamage(*receiver);
}

}  // namespace game

DESCRIBE(game::ColliderDamageProvider, game::AbstractDamageProvider, EDITOR_FIELD(_damagablesMask),
         NAMESPACE("Implementations.Combat"));
DESCRIBE(game::AutoDamageProvider, game::AbstractDamageProvider, EDITOR_FIELD(_transform), EDITOR_FIELD(_delay),
         EDITOR_FIELD(_radius), EDITOR_FIELD(_damagablesMask), NAMESPACE("Implementations.Combat"));
DESCRIBE(game::TickDamageProvider, game::AbstractDamageProvider, EDITOR_FIELD(_transform), EDITOR_FIELD(_radius),
         EDITOR_FIELD(_damagablesMask), NAMESPACE("Implementations.Combat"));
