/*
 * Starts a sound through the audio player and waits for its end only when set to do so.
 */
#include "ui/behaviours/play_audio_behaviour.h"

#include "presentation/audio/audio_player.h"

DESCRIBE(game::PlayAudioBehaviour, game::Behaviour, NAMESPACE("Implementations.UI.Behaviours"),
         EDITOR_FIELD(_audioPlayer), EDITOR_FIELD(_isWaitEnd));

namespace game {

engine::Async<> PlayAudioBehaviour::Execute() {
  if (_isExecuted) co_return;
  engine::Async<> sound = _audioPlayer->Play();
  if (_isWaitEnd) co_await sound;
  _isExecuted = true;
}

void PlayAudioBehaviour::Interrupt() {
  // A run that does not wait is marked executed right after the start, so a later interrupt leaves
  // its sound playing.
  if (_isExecuted) return;
  if (_audioPlayer) _audioPlayer->Stop();
  _isExecuted = true;
}

}  // namespace game
