/*
 * Starts sounds in answer to game events. Both players subscribe and load their clip in Enable,
 * and unsubscribe in Disable before handing over to the base class; the handlers start Play
 * without waiting for it to end.
 */
#include "presentation/audio/event_audio_players.h"

#include "units/combat/simple_damage_receiver.h"

namespace game {

void AttributeAudioPlayer::Enable() {
  if (IAttributable* attributable = _attributable.Get())
    attributable->OnAttributeAdded().Subscribe(this, &AttributeAudioPlayer::HandleAttributeAdded);
  // A gun is drawn as its match begins: its first shot must not wait for the clip.
  LoadClipAhead();
}

void AttributeAudioPlayer::Disable() {
  if (IAttributable* attributable = _attributable.Get())
    attributable->OnAttributeAdded().Unsubscribe(this, &AttributeAudioPlayer::HandleAttributeAdded);
  // Runs after the unsubscription, so an attribute gained during the base's own disabling cannot
  // start the sound again.
  SingleAudioPlayer::Disable();
}

void AttributeAudioPlayer::HandleAttributeAdded(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  // Without both a tag and an attribute set as samples, the player stays silent.
  if (!_tag || !_attribute || !tag || !attribute) return;
  // Classes are compared, not instances or values: the two fields serve only as samples.
  if (detail::SameRuntimeClass(*tag, *_tag) && detail::SameRuntimeClass(*attribute, *_attribute)) Play();
}

void DamageAudioPlayer::Enable() {
  if (SimpleDamageReceiver* receiver = _damageReceiver.Get())
    receiver->OnDamageReceived().Subscribe(this, &DamageAudioPlayer::HandleDamageReceived);
  LoadClipAhead();  // nor its first hit
}

void DamageAudioPlayer::Disable() {
  // The receiver may already be gone, in which case there is nothing to unsubscribe from.
  if (SimpleDamageReceiver* receiver = _damageReceiver.Get())
    receiver->OnDamageReceived().Unsubscribe(this, &DamageAudioPlayer::HandleDamageReceived);
  SingleAudioPlayer::Disable();
}

}  // namespace game

DESCRIBE(game::AttributeAudioPlayer, game::SingleAudioPlayer, NAMESPACE("Implementations.Audio"),
         EDITOR_FIELD(_attributable), EDITOR_FIELD(_tag), EDITOR_FIELD(_attribute));
DESCRIBE(game::DamageAudioPlayer, game::SingleAudioPlayer, NAMESPACE("Implementations.Audio"),
         EDITOR_FIELD(_damageReceiver));
